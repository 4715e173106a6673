// Tessaro
