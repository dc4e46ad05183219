#pragma once

#include "platform/links.h"

#include <functional>

class QMainWindow;

// The "&Help" menu and the "&Donate" entry that both reading windows end their menu bar with. The entries
// that go to the maker's web pages call openPage with the page; "&About Software" calls about.
void addHelpAndDonateMenus(QMainWindow* window, const std::function<void(WebPage)>& openPage,
                           const std::function<void()>& about);
