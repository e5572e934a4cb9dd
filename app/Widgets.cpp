/*
 * Paints the small custom controls and limits how often the progress displays redraw. The progress
 * bar and the status panel store a new value at once and ask their TFrameLimiter to paint; since
 * painting reads the stored value, skipped requests lose nothing but intermediate states.
 */
#include "app/Widgets.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <utility>

void TBitBtn::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // Glyph and caption are taken out of the option so that the style draws a bare button, and
    // both can be placed below with the set gap.
    const QIcon glyph = std::exchange(option.icon, {});
    const QString caption = std::exchange(option.text, {});
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);

    const int glyphWidth = glyph.isNull() ? 0 : iconSize().width() + Spacing;
    // Centres glyph, gap and caption as one block. In a button 100 wide, a glyph of 16, a gap of 4
    // and a caption of 40 give left = 20, and the caption starts at 40.
    const int left =
        (width() - glyphWidth - fontMetrics().size(Qt::TextShowMnemonic, caption).width()) / 2;
    glyph.paint(&painter, {left, 0, iconSize().width(), height()}, Qt::AlignCenter,
                isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawItemText(rect().adjusted(left + glyphWidth, 0, 0, 0),
                         Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), caption,
                         QPalette::ButtonText);
}

void TImage::SetPicture(QImage picture)
{
    Shown = std::move(picture);
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, Shown);
}

void TJvTransLED::SetColor(QColor color)
{
    Light = color;
    repaint(); // The work that it announces starts before the event loop runs again.
}

void TJvTransLED::paintEvent(QPaintEvent*)
{
    // The inset keeps the smoothed outline inside the widget.
    const QRectF bulb = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QRadialGradient shine(bulb.center(), bulb.width() / 2, bulb.center() - QPointF(2.5, 2.5));
    shine.setStops({{0, Qt::white}, {0.4, Light}, {1, Light.darker(135)}});

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Light.darker(250));
    painter.setBrush(shine);
    painter.drawEllipse(bulb);
}

TFrameLimiter::TFrameLimiter(std::function<void()> paint) : Paint(std::move(paint))
{
    Frame.setSingleShot(true);
    Frame.setInterval(16);
    // Pending is cleared before Request, which finds the single-shot timer stopped and so paints
    // and starts the next frame. This needs a running event loop, which long work provides through
    // ProcessMessages.
    Frame.callOnTimeout([this] {
        if (std::exchange(Pending, false))
            Request();
    });
}

void TFrameLimiter::Request()
{
    // Requests at 0, 5 and 10 ms paint at 0 and once more at about 16 ms.
    if (Frame.isActive()) {
        Pending = true;
    } else {
        Paint();
        Frame.start();
    }
}

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setValue(0);
}

void TProgressBar::SetPosition(int position)
{
    Current = std::clamp(position, 0, Limit);
    Limiter.Request();
}

void TProgressBar::SetMax(int max)
{
    // Limit keeps the true maximum, even 0, and is what positions are clamped to. It must not be
    // negative.
    Limit = max;
    setMaximum(std::max(max, 1)); // Qt animates a range of 0 to 0.
    // Clamps again: a position of 80 becomes 50 when the maximum drops from 100 to 50.
    SetPosition(Current);
}

void TStatusPanel::SetText(const QString& text)
{
    Line = text;
    Limiter.Request();
}

void TStatusPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect area = contentsRect().adjusted(2, 0, 0, 0);
    const Qt::TextElideMode mode = Elided ? Qt::ElideMiddle : Qt::ElideNone;
    QPainter(this).drawText(area, Qt::AlignVCenter | Qt::TextSingleLine,
                            fontMetrics().elidedText(Line, mode, area.width()));
}
