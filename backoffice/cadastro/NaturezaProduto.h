#pragma once

#include "RegisterScreen.h"

class BONaturezaProduto;

// "Natureza do produto": the CFOP codes a product's documents take by operation and scope, and whether its invoices show the ICMS substitution; open to every user.
class NaturezaProduto : public RegisterScreen {
    Q_OBJECT

public:
    explicit NaturezaProduto(QWidget* pai = nullptr);

    BONaturezaProduto& ObBONaturezaProduto() const;
};
