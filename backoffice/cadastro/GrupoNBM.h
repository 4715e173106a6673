#pragma once

#include "RegisterScreen.h"

class BOGrupoNBM;

// "Grupo NBM": the NBM goods-classification groups, whose code the user types.
class GrupoNBM : public RegisterScreen {
    Q_OBJECT

public:
    explicit GrupoNBM(QWidget* pai = nullptr);

    BOGrupoNBM& ObBOGrupoNBM() const;
};
