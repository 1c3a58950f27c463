#pragma once

#include <QApplication>

// Everything the program does before its event loop: sets up the application, creates the eight
// windows hidden and shows the main window. The program body and the start-up benchmark share it.
void StartProgram(QApplication& app);
