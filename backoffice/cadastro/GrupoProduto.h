#pragma once

#include "RegisterScreen.h"

class BOGrupoProduto;

// "Grupo Produto / Serviço": the product and service groups, the code generated.
class GrupoProduto : public RegisterScreen {
    Q_OBJECT

public:
    explicit GrupoProduto(QWidget* pai = nullptr);

    BOGrupoProduto& ObBOGrupoProduto() const;
};
