#pragma once

class Program;
class QMainWindow;

// The "&Help" menu and the "&Donate" entry that both reading windows end their menu bar with.
void addHelpAndDonateMenus(QMainWindow* window, Program& program);
