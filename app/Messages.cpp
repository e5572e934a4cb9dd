/*
 * Shows modal message boxes and guards the windows' handlers. RunHandler() keeps a stack of the
 * windows whose handlers are running, drops a call that would re-enter one without permission, and
 * passes an exception to ShowException().
 */
#include "app/Messages.h"

#include "app/Placement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>

namespace {

class TMessageBox : public QMessageBox {
public:
    TMessageBox(QWidget* owner, Icon icon, const QString& text) : QMessageBox(owner)
    {
        setWindowTitle(
            ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        setIcon(icon);
        setTextFormat(Qt::PlainText);
        setText(text);
        setStandardButtons(Ok);
        // Otherwise an owner that stays on top could hide the box that blocks it.
        setWindowFlag(Qt::WindowStaysOnTopHint,
                      owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // Only this gives the box its size.
        CentreOnScreen(*this);
    }
};

} // namespace

QString ApplicationTitle(const QString& programFileName)
{
    // Only the part before the first dot counts: "my.tool.exe" gives "My".
    const QString name = programFileName.section('.', 0, 0);
    return name.left(1).toUpper() + name.mid(1).toLower();
}

void ShowMessage(QWidget* owner, const QString& text)
{
    TMessageBox(owner, QMessageBox::NoIcon, text).exec();
}

void ShowException(QWidget* owner, const std::exception& error)
{
    QString text = dynamic_cast<const std::bad_alloc*>(&error) ? "Out of memory" : error.what();
    // Letters and digits sort above the full stop and get one; a closing '.', '!' or ')' stays as
    // it is.
    if (!text.isEmpty() && text.back() > u'.')
        text += '.';
    TMessageBox(owner, QMessageBox::Critical, text).exec();
}

void RunHandler(QWidget* window, const std::function<void()>& handler,
                const TMayInterrupt& mayInterrupt)
{
    static QList<const QWidget*> atWork;
    if (!window->isVisible() || (atWork.contains(window) && !(mayInterrupt && mayInterrupt())))
        return;

    atWork.append(window);
    // Handlers nest, so the last element is this call's own. It goes only after the catch block,
    // so the window still counts as busy while its error is shown.
    const QScopeGuard finish([] { atWork.removeLast(); });
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(window, error);
    }
}
