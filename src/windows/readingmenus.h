#pragma once

#include <functional>

class QMainWindow;
class modHelp;

// The "&Help" menu and the "&Donate" entry that both reading windows end their menu bar with. The web
// pages open from the link table; "&About Software" calls about.
void addHelpAndDonateMenus(QMainWindow* window, const modHelp& help, const std::function<void()>& about);
