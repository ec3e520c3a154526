// Entry point of a layer's link check: the program is linked, never run.
int main() { return 0; }
