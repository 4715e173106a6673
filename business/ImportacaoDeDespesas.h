#pragma once

#include <QString>
#include <cstdint>

class Andamento;
class BOSistema;
class FormularioDialogo;
class Planilha;

// The expense import of the user company: every non-zero amount of the
// first worksheet becomes one item of an existing expense. Row 1 holds each
// column's account, row 2 its title (the first empty title, from B, ends the
// columns; no further than AZ), column A from row 3 the line labels (the
// first empty one ends the lines). An amount may be typed as text the pt-BR
// way (see NumeroDigitado); one that is no number stops the import with
// type mismatch (13) naming its cell. The items are written all or none: a
// failure anywhere leaves the database and the item number as they were.
class ImportacaoDeDespesas {
public:
    // The label of the import's connection and transaction brackets and of its own errors.
    static const QString Rotulo;
    static constexpr int MaxLinhas = 32765;

    // ObAndamento may be null: the import then shows no progress.
    ImportacaoDeDespesas(BOSistema& sistema, int32_t Cd_PessoaUsuaria, Andamento* ObAndamento);

    // Items numbered from No_ItemDespesa on; on return it holds the number
    // after the last item.
    void importar(const QString& Ds_pathArquivoExcel, int16_t No_Despesa, int16_t& No_ItemDespesa);

private:
    int contarLinhas(const Planilha& planilha, FormularioDialogo& dialogo) const;
    void mostrarLinha(int linha) const;
    void importarLinha(const Planilha& planilha, int linha, int16_t No_Despesa, int16_t& No_ItemDespesa);
    void incluirItem(const Planilha& planilha, int linha, int coluna, int16_t No_Despesa, int16_t& No_ItemDespesa);

    BOSistema& m_sistema;
    int32_t m_empresa;
    Andamento* m_andamento;
};
