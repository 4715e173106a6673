#pragma once

#include "../../caixa/tests/TelaDeCaixaNoBanco.h"

#include "TextBox.h"

// A register screen of company 1 opened in the main window's editing part,
// and what its tests ask of it.
template <class Tela>
class CadastroNoBanco : public TelaDeCaixaNoBanco {
protected:
    bool abrir(Tela* nova)
    {
        tela = nova;
        return janela->abrir(tela);
    }
    void fechar()
    {
        tela->window()->template findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    void menu(const char* item) { janela->menu(item); }
    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }
    // The record commands the toolbar offers, by their initials.
    QString oferecidos()
    {
        QString letras;
        for (const char* botao : {"Incluir", "Alterar", "Consultar", "Excluir"})
            if (janela->edicao().botao(QLatin1String(botao))->isVisible())
                letras += QLatin1Char(botao[0]);
        return letras;
    }
    // The code typed into the focused key box and read by the search button.
    void lerPeloCodigo(const QString& codigo)
    {
        digitar(codigo);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
        QCoreApplication::processEvents();
    }
    Tela* tela = nullptr;
};
