#pragma once

#include "TesteDoFaturamento.h"

#include <QDate>
#include <QString>

namespace teste {

// A fuel purchase typed in the office over the real programs: the supplier
// registered by keys in "Fornecedor", his invoice of the first fuel typed
// in "Nota Entrada" > "Compra" with its discharge into the fuel's tank and
// one bill from a bank slip's typed line, concluded from the toolbar. Every
// field is typed into the focused widget. It runs over the credit road's
// office, so that a month of the station takes both roads' steps.
class TesteDasComprasDaRetaguarda : public TesteDoFaturamento {
protected:
    static constexpr int LitrosComprados = 5000;
    static constexpr int TanqueDoCombustivel = 1;
    static inline const QString NumeroDaNota = QStringLiteral("8123");
    static inline const QString CnpjDoFornecedor = QStringLiteral("11.444.777/0001-61");
    static inline const QString NomeDoFornecedor = QStringLiteral("DISTRIBUIDORA SUL");
    static inline const QString PrecoDeCompra = QStringLiteral("4,80");
    static inline const QString TotalDaCompra = QStringLiteral("24000,00");

    // One line of the invoice: its product, the tank it is discharged into, litres, unit price and value as typed.
    struct ItemDaCompra {
        int32_t produto;
        int tanque;
        int litros;
        QString preco;
        QString total;
    };
    static ItemDaCompra combustivelComprado();

    TesteDasComprasDaRetaguarda(const QString& executavelZAV, const QString& ecfsim, const QString& executavelVarnelo);

    // The supplier included by keys: a company with that CNPJ, state
    // registration "ISENTA", the demonstration's state, city, street and
    // district; its code once stored.
    QString cadastrarFornecedor();
    // The invoice typed for that supplier, issued and delivered on `dia`:
    // the header (with that general discount, in whole reais, taken off its
    // total), its items (the first fuel's by default), each one's discharge
    // and one bill of the total due 30 days later, each stored by its sub-editor.
    void digitarCompra(const QString& fornecedor, const QDate& dia, const QList<ItemDaCompra>& itens = {combustivelComprado()},
                       int desconto = 0);
    // In "Nota Entrada" > "Compra" on the main window, the invoice found for alteration.
    void alterarCompra(const QString& fornecedor);
    // The invoice concluded from the toolbar: its answer.
    QString concluirCompra();
    // The invoice's entry number; 0 while none is stored. As SQL, read when the statement runs.
    int entradaDaCompra();
    QString entradaNoBanco() const;
    // The number the next invoice is typed with (and its bill's document).
    QString numeroDaNota = NumeroDaNota;
    // The bank slip's typed line of bank 237 for that amount (cents) and due date.
    static QString linhaDigitavel(qint64 centavos, const QDate& vencimento);

private:
    void digitarCabecalho(const QString& fornecedor, const QDate& dia, const QString& produtos, int desconto,
                          const QString& total);
    void digitarItem(const ItemDaCompra& item, int numero);
    void digitarDescarga(const ItemDaCompra& item, int numero);
    void digitarConta(const QDate& vencimento, const QString& total);
    // The invoice's key typed after the command: type, number and supplier.
    void digitarChave(const QString& fornecedor);
    // Space on the button once it has the focus.
    void pressionarNoFoco(const QString& botao);
    // A button of the invoice's screen clicked.
    void clicarNaNota(const QString& botao);
    // Enter until that field has the focus (a sub-editor's walk), and that typed there.
    void irComEnter(const QString& campo);
    void digitarComEnter(const QString& campo, const QString& texto);
    // The page of that access key brought forward: done once its first
    // control has the focus (a page that takes it itself: once the focus moved).
    void abrirPagina(const QString& tecla, const QString& primeiro);
    // Waits until the sub-editor has stored the line: `deOnde` ("Tabela WHERE ...") counts that many rows.
    void esperarLinhas(const QString& deOnde, int linhas);
    // Waits until that field has the focus.
    void esperarFoco(const QString& campo);
    // Tab to the field (after the page's access key, if any), its text
    // rubbed out when asked, and that typed.
    void digitarEm(const QString& pagina, const QString& campo, const QString& texto, bool apagar = false);
};

}  // namespace teste
