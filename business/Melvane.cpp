// Melvane
