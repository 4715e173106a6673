// Olvesk
