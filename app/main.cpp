// Placeholder until the shell lands: replaced by the real start-up.
int main() { return 0; }
