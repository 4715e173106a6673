#pragma once

#include "RelatorioBase.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>

class BONotaSaida;
class FormularioPreImpresso;
class Variant;

// Invoice layout 1: every field at the position the company's form rows
// give it, read once per printed invoice; items and coupons between the form's
// first and last item lines, each sheet one job on the invoice printer.
class RLNotaSaida1 : public RelatorioBase {
public:
    RLNotaSaida1();
    ~RLNotaSaida1() override;

    // True when the sheets ran out or the paper question was cancelled;
    // failures are raised.
    bool ImprimirNotaDestinadaCliente(BONotaSaida& ObBONotaSaida);

private:
    bool Validar() const { return true; }
    bool Cabecalho(BONotaSaida& nota);
    bool Itens(BONotaSaida& nota, int16_t& itensImpressos, int16_t& linha);
    bool Cupons(BONotaSaida& nota, int16_t& cuponsImpressos, int16_t& linha);
    bool Rodape(BONotaSaida& nota, int16_t folha, bool continua);

    // The value at the field's row position; a missing row is raised.
    bool ImprimirCampo(const QString& campo, const Variant& valor);
    // The same at the field's left and the given top.
    bool ImprimirCampo2(const QString& campo, int32_t topo, const Variant& valor);
    // The company's field rows, read once for the form being printed.
    void lerPosicoes();
    // The field's row: left and top in millimetres; a field without a row
    // is refused as the row's read was.
    std::pair<int32_t, int32_t> posicaoDoCampo(const QString& campo) const;

    std::unique_ptr<FormularioPreImpresso> m_formulario;
    QHash<QString, std::pair<int32_t, int32_t>> m_posicoes;
};
