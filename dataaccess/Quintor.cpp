// Quintor
