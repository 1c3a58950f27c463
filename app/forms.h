#pragma once

// Creates those of the eight windows Form1 to Form8 not made yet, hidden, in this order; Form1
// becomes the main window.
void CreateForms();
// Creates Form1 alone, the first of them.
void CreateMainForm();
// Destroys them, last made first, and clears the instance variables.
void DestroyForms();
