#pragma once

#include "PainelAutomacao.h"

#include <QStringList>

// The pump manager's window as a bench needs it: nothing shown, the
// errors the cycle logs kept so that a bench can stop on the first.
class PainelMudo : public PainelAutomacao {
public:
    void imprimirNoLog(const QString& linha) override { erros << linha; }
    void mostrarLeitura(CaixaDeLeitura, const QString&) override {}
    void selecionarLeitura(LeituraFeita) override {}
    void mostrarAbastecimento(const AbastecimentoMostrado&) override {}
    void mostrarUltimoEvento(int, const QString&) override {}
    void mostrarAndamento(const QString&) override {}
    void esconderSeMinimizada() override {}
    void habilitarTimerAutomacao(bool) override {}

    QStringList erros;
};
