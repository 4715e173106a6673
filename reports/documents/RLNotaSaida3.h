#pragma once

#include "RelatorioBase.h"

#include <QString>
#include <cstdint>
#include <memory>

class BONotaSaida;
class QFile;

// Invoice layout 3: plain text lines at fixed columns and line numbers, with
// the character printer's control sequences, straight to the device the
// invoice printer's setting names.
class RLNotaSaida3 : public RelatorioBase {
public:
    RLNotaSaida3();
    ~RLNotaSaida3() override;

    // True when every page was written; false when the paper question is
    // cancelled.
    bool ImprimirNotaDestinadaCliente(BONotaSaida& ObBONotaSaida);

    // The control sequence of a number: 1, 11 and 10 open a page, 7 ends it.
    static QString ComandoImpressora(int numero);

private:
    void setLinhaAtual(int16_t linha);
    void ImprimirNaPosicao(int32_t coluna, int32_t linha, const QString& texto);
    void escreverLinha(const QString& texto);

    void Cabecalho(BONotaSaida& nota);
    void Itens(BONotaSaida& nota, int16_t& itensImpressos, int16_t& linha);
    void Cupons(BONotaSaida& nota, int16_t& cuponsImpressos, int16_t& linha);
    void Rodape(BONotaSaida& nota, int16_t pagina, bool continua);

    QString m_textoLinha;
    int16_t m_linhaAtual = 0;
    int16_t m_colunaAtual = 0;
    std::unique_ptr<QFile> m_saida;
};
