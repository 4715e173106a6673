#pragma once

#include "RelatorioBase.h"

#include <cstdint>
#include <memory>

class BONotaSaida;
class FormularioPreImpresso;

// Invoice layout 2: every field at its own millimetre position on the
// invoice printer, products, coupons and services in areas of their own,
// each page one job. The printer chosen stays current after the call.
class RLNotaSaida2 : public RelatorioBase {
public:
    RLNotaSaida2();
    ~RLNotaSaida2() override;

    // True when every page was printed (none for an invoice without
    // products, services or coupons); failures are raised.
    bool ImprimirNotaDestinadaCliente(BONotaSaida& ObBONotaSaida);

private:
    bool Validar() const { return true; }
    bool Cabecalho(BONotaSaida& nota);
    bool Itens(BONotaSaida& nota, int16_t& produtosImpressos, int16_t& linha);
    bool Cupons(BONotaSaida& nota, int16_t& cuponsImpressos, int16_t& linha);
    bool Servicos(BONotaSaida& nota, int16_t& servicosImpressos);
    bool Rodape(BONotaSaida& nota, int16_t pagina, bool continua);

    void imprimir(int esquerda, int topo, const QString& texto) const;

    std::unique_ptr<FormularioPreImpresso> m_formulario;
};
