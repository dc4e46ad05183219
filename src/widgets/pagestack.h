#pragma once

#include <QWidget>

// Holds pages of which one shows at a time, as the result window's tab strip switches them. Each page
// covers the whole stack, within the stack's layout margins, and the stack is as large as its largest
// page, whichever shows, so that switching pages never resizes the window.
//
// A screen reader is shown only the page in view, and every element of a page that comes into view as
// a new one. Qt tells AT-SPI of a widget coming and going as "showing" alone, never as "visible", while
// a client such as Orca keeps what it once learnt of an element: a page that it had seen hidden would
// stay hidden to it for good.
class PageStack : public QWidget
{
    Q_OBJECT

public:
    explicit PageStack(QWidget* parent);

    void addPage(QWidget* page);
    QList<QWidget*> shownPages() const;

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
