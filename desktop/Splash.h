#pragma once

#include "JanelaDeApresentacao.h"
#include "Programa.h"
#include "VersaoDoPrograma.h"

// The picture shown while a program starts: the product, the program's own
// version line and the rights notices. The start-up shows it modeless and
// unloads it; a key typed on it unloads it sooner.
class Splash : public JanelaDeApresentacao {
    Q_OBJECT

public:
    Splash(Programa programa, VersaoDoPrograma versao, QWidget* pai = nullptr);

protected:
    bool Form_Load() override;

private:
    Programa m_programa;
    VersaoDoPrograma m_versao;
};
