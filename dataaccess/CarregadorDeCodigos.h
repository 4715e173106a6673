#pragma once

#include <QString>
#include <functional>

class ListaDeCodigos;
class VOSistema;
namespace db {
class Recordset;
}

// The code-list filler of the register tables: empties the list and, when the
// table (or the rows the condition keeps) has rows, adds "SELECIONE ->" with
// code 0 and one entry per row (by name unless the table's form orders them
// otherwise), each carrying its row's code. The
// condition is the caller's clause with its own keyword (" Where Cd_Uf = 35").
// It joins the connection the caller holds or brackets its own; a failure of
// the control itself (13, 438, 440, 451) is passed over, any other is raised
// again with " -> <classe>.CarregarComboBox".
struct CarregadorDeCodigos {
    // Where a table's list departs from the common one.
    struct Forma {
        // The fixed form: an empty table is raised as 0x80040202 naming it.
        bool semLinhasEhErro = false;
        bool comSelecione = true;
        // The rows by name, by code, or as the server returns them.
        enum class Ordem { PeloNome, PeloCodigo, DoServidor } ordem = Ordem::PeloNome;
        // The text of an entry whose name is empty or blank; empty: as read.
        QString nomeEmBranco = {};
    };

    const char* classe;
    // The FROM text: the table, or the table and its join.
    QString tabela;
    // Qualified where the join needs it; the row is read by the bare name.
    QString campoCodigo;
    QString campoNome;
    Forma forma = {};

    void carregar(VOSistema* sistema, ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {}) const;

    // The common filling over a query of the caller's, already in list order:
    // each row shown as `texto` makes it, carrying its `campoCodigo`; the
    // bracket and the error source are named by `membro`.
    static void preencher(VOSistema* sistema, ListaDeCodigos* Ob_ComboBox, const char* classe, const char* membro,
                          const QString& sql, const QString& campoCodigo,
                          const std::function<QString(const db::Recordset&)>& texto);

private:
    void preencherNaForma(VOSistema* sistema, ListaDeCodigos* Ob_ComboBox, const char* membro, const QString& sql,
                          const QString& campoDoCodigo,
                          const std::function<QString(const db::Recordset&)>& texto) const;
    QString instrucao(const QString& Ds_Condicao) const;
    QString textoDaEntrada(const QString& nome) const;
};
