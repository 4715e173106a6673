/*
 * Records what the cycle tells its window, in public members the tests read afterwards. Log lines,
 * progress texts and dispensings pile up in order of arrival; a reading box or an event number
 * keeps just its latest text.
 */
#pragma once

#include "PainelAutomacao.h"

#include <map>
#include <QStringList>
#include <vector>

// The window as the cycle sees it, keeping what it was told.
class PainelGravado : public PainelAutomacao {
public:
    void imprimirNoLog(const QString& linha) override { log << linha; }
    void mostrarLeitura(CaixaDeLeitura caixa, const QString& texto) override { leitura[caixa] = texto; }
    void selecionarLeitura(LeituraFeita feita) override { selecionada = feita; }
    void mostrarAbastecimento(const AbastecimentoMostrado& a) override { abastecimentos.push_back(a); }
    void mostrarUltimoEvento(int painel, const QString& hora) override { eventos[painel] = hora; }
    void mostrarAndamento(const QString& texto) override { andamentos << texto; }
    void esconderSeMinimizada() override { escondeu = true; }
    void habilitarTimerAutomacao(bool habilitado) override { timer = habilitado; }

    QStringList log;
    std::map<CaixaDeLeitura, QString> leitura;
    LeituraFeita selecionada = LeituraFeita::Fl_TentativaLeituraProximo;
    std::vector<AbastecimentoMostrado> abastecimentos;
    // Reading a number not yet shown through [] inserts an empty text, so a test can compare
    // before and after the first event.
    std::map<int, QString> eventos;
    QStringList andamentos;
    bool escondeu = false;
    bool timer = false;
};
