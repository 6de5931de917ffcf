/*
 * Starts the game through Launch, whose result becomes the exit code.
 */
#include "main/Launch.h"

int main(int argc, char** argv) { return Launch(argc, argv); }
