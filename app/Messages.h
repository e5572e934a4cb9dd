#pragma once

#include <QWidget>

#include <exception>
#include <functional>

/// The caption of message boxes: "TOOL.EXE" gives "Tool".
QString ApplicationTitle(const QString& programFileName);

/// Both are modal, and show their text as it stands, never as markup.
void ShowMessage(QWidget* owner, const QString& text);
void ShowException(QWidget* owner, const std::exception& error);

/// Connects a window's handler, so that an error that ends it is shown once the handler has undone
/// its work, and never crosses Qt's event loop. The handler may take the signal's first argument.
template <typename TSender, typename TSignal, typename TWindow, typename TOwner, typename TResult,
          typename... TArguments>
void Connect(TSender* sender, TSignal signal, TWindow* window,
             TResult (TOwner::*handler)(TArguments...))
{
    QObject::connect(sender, signal, window, [=](TArguments... arguments) {
        try {
            std::invoke(handler, window, arguments...);
        } catch (const std::exception& error) {
            ShowException(window, error);
        }
    });
}
