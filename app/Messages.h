#pragma once

#include <QWidget>

#include <exception>
#include <functional>

/// The caption of message boxes: "TOOL.EXE" gives "Tool".
QString ApplicationTitle(const QString& programFileName);

/// Both are modal, and show their text as it stands, never as markup.
void ShowMessage(QWidget* owner, const QString& text);
void ShowException(QWidget* owner, const std::exception& error);

/// Says whether a handler may, at this moment, run in the middle of another of its window's.
using TMayInterrupt = std::function<bool()>;

/// Runs a window's handler. An error that ends it is shown once the handler has undone its work,
/// and never crosses Qt's event loop.
///
/// Does nothing while another handler of that window runs, or once the window is closed. Neither a
/// modal dialog nor disabling ensures that: Qt clicks a button from a timer, 100 ms after its Alt
/// key, and the timer fires in any event loop.
void RunHandler(QWidget* window, const std::function<void()>& handler,
                const TMayInterrupt& mayInterrupt);

/// Connects a handler through RunHandler(). It may take the signal's first argument.
template <typename TSender, typename TSignal, typename TWindow, typename TOwner, typename TResult,
          typename... TArguments>
void Connect(TSender* sender, TSignal signal, TWindow* window,
             TResult (TOwner::*handler)(TArguments...), const TMayInterrupt& mayInterrupt = {})
{
    QObject::connect(sender, signal, window, [=](TArguments... arguments) {
        RunHandler(
            window, [&] { std::invoke(handler, window, arguments...); }, mayInterrupt);
    });
}
