#pragma once

class Desktop;
class modHelp;

// The start-up reminder of newer versions. It offers nothing yet.
void RunUpdateReminder(Desktop& desktop, const modHelp& help);
