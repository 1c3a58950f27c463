#pragma once

// Creates the eight windows Form1 to Form8, hidden, in this order; Form1 becomes the main window.
void CreateForms();
// Destroys them, last made first, and clears the instance variables.
void DestroyForms();
