#pragma once

#include "TelaDeConfiguracao.h"

#include <functional>

// The settings of one card client (TEF or TecBan): installed or not, the
// voucher's copies (1 or 2) and its exchange log. A save with another number
// of copies is refused before anything is copied; after a save the main
// window's card menus follow the installed clients.
class ConfiguracoesDeCartao : public TelaDeConfiguracao {
    Q_OBJECT

public:
    // The names of a client's screen and settings.
    struct Nomes {
        const char* tela;
        const char* titulo;
        const char* instalado;
        const char* rotuloInstalado;
        const char* vias;
        const char* gravarLog;
    };

    void cmdGravarFechar_Click() override;

protected:
    ConfiguracoesDeCartao(const Nomes& nomes, BOSistema& sistema, GravadorDeLogDeErros& gravador, QColor corDoFoco,
                          std::function<void()> PersonalizarOpcoes, QWidget* pai);

private:
    const char* m_vias;
    std::function<void()> m_personalizarOpcoes;
};
