#pragma once

#include "FaturamentoNaBancada.h"
#include "FaturamentoSeletivo.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class PostoDoMes;

// The office's billing of the month to bill (see MesAFaturar.h), or of the
// month's station's credit coupons (PostoDoMes.h): every customer billed
// onto one receivable of his and one invoice of its coupons' goods, by
// three paths that each start from the month pending (desfazer) and must
// leave the same rows:
// - through the selective billing wizard, a new window each, the customer's
//   code typed, the search, every line chosen, "&Faturar";
// - by BPFaturamento.FaturamentoSeletivo in a loop over the coupons the
//   wizard's query lists;
// - by plain statements: per customer one sum of its pending coupons, the
//   receivable's INSERT and one UPDATE of its coupons, one read of their
//   items, the invoice's header and items inserted; the counters at the end.
class FaturamentoDosClientes : public FaturamentoNaBancada<FaturamentoSeletivo> {
public:
    explicit FaturamentoDosClientes(int dias);
    // On a copy of the month's station as the steps before left it.
    explicit FaturamentoDosClientes(const PostoDoMes& posto);

    // What a path left, with the receivables' counter and the invoices.
    struct Resultado {
        Deixado deixado;
        QString contador;
        QString notas;
        QStringList divergencias;
    };

    // False, with the customer printed, when the screen offered nothing to bill.
    bool pelaTela();
    void peloProcesso();
    void porInstrucoes();
    Resultado resultado();

    // Both paths billed every customer and left the same rows; printed.
    static bool concordam(const char* um, const Resultado& a, const char* outro, const Resultado& b);
    // The path's invoices agree with its receivables' coupons, one of each;
    // the differences printed otherwise.
    static bool notasDosCupons(const char* caminho, const Resultado& r);

    const std::vector<int32_t>& clientes() const { return m_clientes; }

private:
    void listarClientes();

    std::vector<int32_t> m_clientes;  // those with coupons to bill, in code order
};
