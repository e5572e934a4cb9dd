#pragma once

#include <QFrame>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Setters that a layout calls are named as Qt's layout compiler expects.

/// A button with a set gap between its glyph and its caption.
class TBitBtn : public QPushButton {
public:
    using QPushButton::QPushButton;
    void setSpacing(int spacing) { Spacing = spacing; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int Spacing = 4;
};

/// Shows a picture at its own size from the top left corner.
class TImage : public QWidget {
public:
    using QWidget::QWidget;
    const QImage& Picture() const { return Shown; }
    void SetPicture(QImage picture);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage Shown;
};

constexpr QColor clRed(255, 0, 0);
constexpr QColor clLime(0, 255, 0);

class TJvTransLED : public QWidget {
public:
    using QWidget::QWidget;
    QColor Color() const { return Light; }
    void SetColor(QColor color);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor Light = clLime;
};

/// Paints at most once a frame, and always after the last request. Progress changes with every
/// entry, and painting each change would take far longer than the work itself.
class TFrameLimiter {
public:
    explicit TFrameLimiter(std::function<void()> paint);
    void Request();

private:
    const std::function<void()> Paint;
    QTimer Frame;
    bool Pending = false;
};

/// A bar whose position stays within its range, and which stands still when that range is empty.
class TProgressBar : public QProgressBar {
public:
    explicit TProgressBar(QWidget* parent);
    int Position() const { return Current; }
    void SetPosition(int position);
    int Max() const { return Limit; }
    void SetMax(int max);

private:
    int Current = 0;
    int Limit = 100;
    TFrameLimiter Limiter{[this] { setValue(Current); }};
};

/// One line of plain text. What does not fit is cut off at the edge, or if elided, in the middle.
class TStatusPanel : public QFrame {
public:
    using QFrame::QFrame;
    void setElided(bool elided) { Elided = elided; }
    const QString& Text() const { return Line; }
    void SetText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Line;
    bool Elided = false;
    TFrameLimiter Limiter{[this] { repaint(); }};
};
