#pragma once

#include <QString>
#include <QStringList>

class Andamento;
class BOCardex;
class BOSistema;
class FormularioDialogo;
class Planilha;

// Reads back a stock-count workbook (see ExportacaoInventarioEstoque) with
// the counts typed into column D of its count sheet, numbers or text as a
// person types them ("12,5", "1.234,5"; see NumeroDigitado). The sheet ends
// at the first row whose group cell is empty. A code, description or system
// stock changed against the control sheet, or a count typed that is no
// number ("7.5", "R$ 3,00"), refuses the whole workbook (0x80040661, the
// rows listed) before anything is posted. Then each row with a numeric
// code, system stock and count posts its difference (system minus count)
// to the stock ledger, dated today: above zero a loss "SAIDA INVENT.",
// otherwise a surplus "ENTRADA INVEN" (a zero difference too). All rows or none: a
// failure while posting leaves the ledger as it was, so the workbook can be
// imported again once mended.
class ImportacaoInventarioEstoque {
public:
    static const QString Rotulo;

    ImportacaoInventarioEstoque(BOSistema& sistema, Andamento& ObAndamento);

    void importar(const QString& Ds_pathArquivoExcel);

private:
    // The number of the first row whose group cell is empty; the changed
    // protected cells of the rows above it and the rows whose numbers do not
    // read, as the refusal lists them.
    static int conferir(const Planilha& contagem, const Planilha& controle, FormularioDialogo& dialogo,
                        QStringList& alteracoes);
    void lancar(const Planilha& contagem, int ultimaLinha);
    void lancarLinha(const Planilha& contagem, int linha, float diferenca, BOCardex& cardex);

    BOSistema& m_sistema;
    Andamento& m_andamento;
};
