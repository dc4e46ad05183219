#pragma once

class QWidget;

// Lets Enter press the push button that has the focus, in a window that is not a dialog. Qt gives a
// focused button Enter only in a dialog; elsewhere Enter on a button does nothing, and a keyboard or
// screen-reader user who lands on one hears the key echoed and is left with Space. Call it once the
// window's buttons are built.
void letEnterPressFocusedButtons(QWidget* window);
