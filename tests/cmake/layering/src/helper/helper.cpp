// Returns a constant and depends on no other file.
int helper() { return 2; }
