/*
 * Fills a list with names and their numeric codes read from a table. carregar builds the SELECT
 * from the object's table, fields and forma, while preencher takes ready SQL and wraps it in a
 * temporary object; both end in preencherNaForma. That method opens the connection, clears the
 * list, reads the rows into a detached recordset, adds one entry per row and closes the
 * connection, all under protegerMembroDAL, which also receives a callback that closes it.
 */
#include "CarregadorDeCodigos.h"

#include "Erro.h"
#include "Erros.h"
#include "ErrosQuintor.h"
#include "ListaDeCodigos.h"
#include "Recordset.h"
#include "VOSistema.h"

namespace {

ListaDeCodigos& lista(ListaDeCodigos* Ob_ComboBox)
{
    // A missing list becomes a runtime error with its own number instead of a null dereference.
    if (!Ob_ComboBox)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return *Ob_ComboBox;
}

// A null name shows as an empty entry that still carries its own code.
QString textoDoNome(const Variant& nome)
{
    return nome.ehNull() ? QString() : nome.paraString();
}

QString semTabela(const QString& campo)
{
    // Takes what follows the last dot, so P.Codigo gives Codigo and a name without a dot stays
    // whole. The SELECT uses the qualified name, the recordset lookup the bare one.
    return campo.section(QLatin1Char('.'), -1);
}

}  // namespace

QString CarregadorDeCodigos::instrucao(const QString& Ds_Condicao) const
{
    const QChar cr(13);
    // Ds_Condicao goes in as it stands between FROM and ORDER BY, so it must bring its own WHERE;
    // empty text selects the whole table.
    QString sql = QStringLiteral(" SELECT   %1, %2").arg(campoCodigo, campoNome) + cr
                  + QStringLiteral(" FROM     %1 ").arg(tabela) + cr + Ds_Condicao + cr;
    if (forma.ordem != Forma::Ordem::DoServidor)
        sql += QStringLiteral(" ORDER BY %1 ").arg(forma.ordem == Forma::Ordem::PeloNome ? campoNome : campoCodigo) + cr;
    return sql;
}

QString CarregadorDeCodigos::textoDaEntrada(const QString& nome) const
{
    // Trimming serves only the test: a name that is not blank keeps its surrounding spaces.
    return nome.trimmed().isEmpty() && !forma.nomeEmBranco.isEmpty() ? forma.nomeEmBranco : nome;
}

void CarregadorDeCodigos::carregar(VOSistema* sistema, ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao) const
{
    const QString nome = semTabela(campoNome);
    preencherNaForma(sistema, Ob_ComboBox, "CarregarComboBox", instrucao(Ds_Condicao), semTabela(campoCodigo),
                     [&](const db::Recordset& rs) { return textoDaEntrada(textoDoNome(rs.valor(nome))); });
}

void CarregadorDeCodigos::preencher(VOSistema* sistema, ListaDeCodigos* Ob_ComboBox, const char* classe,
                                    const char* membro, const QString& sql, const QString& campoCodigo,
                                    const std::function<QString(const db::Recordset&)>& texto)
{
    // campoCodigo is looked up in the recordset exactly as given, without semTabela, so it must be
    // the column's name in the result.
    CarregadorDeCodigos{classe, {}, campoCodigo, {}, {}}.preencherNaForma(sistema, Ob_ComboBox, membro, sql, campoCodigo,
                                                                      texto);
}

void CarregadorDeCodigos::preencherNaForma(VOSistema* sistema, ListaDeCodigos* Ob_ComboBox, const char* membro,
                                           const QString& sql, const QString& campoDoCodigo,
                                           const std::function<QString(const db::Recordset&)>& texto) const
{
    const QString rotulo = QLatin1String(membro);
    protegerMembroDAL(
        sistema, classe, membro,
        [&] {
            // Tested inside the guarded body so that this error takes the same path as the others.
            if (!sistema)
                throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
            sistema->AbrirConexao(rotulo);
            ListaDeCodigos& combo = lista(Ob_ComboBox);
            // Cleared before the query runs, so a query that fails leaves the list empty rather
            // than with old entries.
            passoNaLista([&] { combo.Clear(); });
            db::Recordset rs;
            // As in ADO, a client-side cursor is what lets the recordset be cut from its
            // connection below and still be walked.
            rs.CursorLocation = db::adUseClient;
            rs.Open(sql, &sistema->ConnectionDb(), db::adOpenStatic);
            rs.setActiveConnection(nullptr);
            // BOF and Eof together mean no rows. The message names the first word of tabela,
            // dropping an alias.
            if (rs.BOF() && rs.Eof() && forma.semLinhasEhErro) {
                sistema->FecharConexao(rotulo);
                lancarRecusa(ErroNumero::RegistroNaoEncontrado, classe, membro,
                             Erros::RetornaDescricaoErro(ErroNumero::RegistroNaoEncontrado) + QLatin1Char('(')
                                 + tabela.section(QLatin1Char(' '), 0, 0) + QLatin1Char(')'));
            }
            // The prompt, with code 0, appears only above real rows; an empty result leaves the
            // list empty.
            if (!(rs.BOF() && rs.Eof()) && forma.comSelecione) {
                passoNaLista([&] { combo.AddItem(QStringLiteral("SELECIONE ->")); });
                passoNaLista([&] { combo.setItemData(combo.NewIndex(), 0); });
            }
            for (; !rs.Eof(); rs.MoveNext()) {
                passoNaLista([&] { combo.AddItem(texto(rs)); });
                // NewIndex points at the entry just added, so the code must be set before another
                // AddItem.
                passoNaLista([&] { combo.setItemData(combo.NewIndex(), rs.valor(campoDoCodigo).paraLong()); });
            }
            rs.Close();
            sistema->FecharConexao(rotulo);
        },
        [&] {
            // sistema may still be null here, since the check for it is in the body above.
            if (sistema)
                sistema->FecharConexao(rotulo);
        });
}
