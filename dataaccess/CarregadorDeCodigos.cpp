#include "CarregadorDeCodigos.h"

#include "Erro.h"
#include "ErrosQuintor.h"
#include "ListaDeCodigos.h"
#include "Recordset.h"
#include "VOSistema.h"

namespace {

ListaDeCodigos& lista(ListaDeCodigos* Ob_ComboBox)
{
    if (!Ob_ComboBox)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return *Ob_ComboBox;
}

// A null name shows as an empty entry that still carries its own code.
QString textoDoNome(const Variant& nome)
{
    return nome.ehNull() ? QString() : nome.paraString();
}

}  // namespace

void CarregadorDeCodigos::carregar(VOSistema* sistema, ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao) const
{
    const QChar cr(13);
    const QString sql = QStringLiteral(" SELECT   %1, %2").arg(campoCodigo, campoNome) + cr
                        + QStringLiteral(" FROM     %1 ").arg(tabela) + cr + Ds_Condicao + cr
                        + QStringLiteral(" ORDER BY %1 ").arg(campoNome) + cr;
    preencher(sistema, Ob_ComboBox, classe, "CarregarComboBox", sql, campoCodigo,
              [&](const db::Recordset& rs) { return textoDoNome(rs.valor(campoNome)); });
}

void CarregadorDeCodigos::preencher(VOSistema* sistema, ListaDeCodigos* Ob_ComboBox, const char* classe,
                                    const char* membro, const QString& sql, const QString& campoCodigo,
                                    const std::function<QString(const db::Recordset&)>& texto)
{
    const QString rotulo = QLatin1String(membro);
    protegerMembroDAL(
        sistema, classe, membro,
        [&] {
            if (!sistema)
                throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
            sistema->AbrirConexao(rotulo);
            ListaDeCodigos& combo = lista(Ob_ComboBox);
            passoNaLista([&] { combo.Clear(); });
            db::Recordset rs;
            rs.CursorLocation = db::adUseClient;
            rs.Open(sql, &sistema->ConnectionDb(), db::adOpenStatic);
            rs.setActiveConnection(nullptr);
            if (!(rs.BOF() && rs.Eof())) {
                passoNaLista([&] { combo.AddItem(QStringLiteral("SELECIONE ->")); });
                passoNaLista([&] { combo.setItemData(combo.NewIndex(), 0); });
                for (; !rs.Eof(); rs.MoveNext()) {
                    passoNaLista([&] { combo.AddItem(texto(rs)); });
                    passoNaLista([&] { combo.setItemData(combo.NewIndex(), rs.valor(campoCodigo).paraLong()); });
                }
            }
            rs.Close();
            sistema->FecharConexao(rotulo);
        },
        [&] {
            if (sistema)
                sistema->FecharConexao(rotulo);
        });
}
