#include "DALTipoRecebimento.h"

#include "CarregadorDeCodigos.h"
#include "DALModulo.h"
#include "Erro.h"
#include "Erros.h"
#include "Recordset.h"
#include "VOSistema.h"

namespace {

const QString rotuloConsultar = QStringLiteral("DALTipoRecebimento.Consultar");

}  // namespace

DALTipoRecebimento::DALTipoRecebimento() : DAL("DALTipoRecebimento", "TipoRecebimento", {{{"Cd_TipoRecebimento"}}})
{
}

QString DALTipoRecebimento::sqlPorTipos(bool Ic_SomenteDisponivelNaVenda) const
{
    QString sql = QStringLiteral("SELECT *\rFROM   TipoRecebimento\rWHERE  No_TipoPagamento = %1\r"
                                 "       AND No_TipoVencimento = %2\r")
                      .arg(static_cast<int32_t>(ObVO().No_TipoPagamento))
                      .arg(static_cast<int32_t>(ObVO().No_TipoVencimento));
    if (Ic_SomenteDisponivelNaVenda)
        sql += QStringLiteral("       AND Fl_DisNaVenda = 1\r");
    return sql;
}

VOTipoRecebimento& DALTipoRecebimento::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro,
                                                 bool Ic_SomenteDisponivelNaVenda)
{
    // A failure closes the bracket through the handler, under the same label.
    return protegido("Consultar", [&]() -> VOTipoRecebimento& {
        const auto recusarConsulta = [&](int32_t numero, const QString& descricao) {
            if (Ic_RestaurarDefaulSeNaoEcontrarRegistro)
                ObVO().Default();
            recusar(numero, "Consultar", descricao);
        };
        ObVOSistema().AbrirConexao(rotuloConsultar);
        QString sql;
        if (ObVO().Cd_TipoRecebimento != 0)
            sql = DALModulo::sqlSelect(ObVOSistema(), tabela(), ObVO(), {}, {QStringLiteral("Cd_TipoRecebimento")});
        else if (ObVO().No_TipoPagamento != 0 && ObVO().No_TipoVencimento != 0)
            sql = sqlPorTipos(Ic_SomenteDisponivelNaVenda);
        else
            recusarConsulta(ErroNumero::ChaveNaoInformada, {});
        db::Recordset rs = abrir(sql);
        if (rs.Eof())
            recusarConsulta(ErroNumero::RegistroNaoEncontrado, descricaoSemRegistroAoConsultar());
        DALModulo::TransferirDadosDeBdParaVO(rs, ObVO());
        rs.Close();
        ObVOSistema().FecharConexao(rotuloConsultar);
        return ObVO();
    });
}

void DALTipoRecebimento::Alterar(bool Ic_Salvando)
{
    if (ObVO().Cd_TipoRecebimento != 0)
        return DAL::Alterar(Ic_Salvando);
    protegido("Alterar", [&] {
        if (!Ic_Salvando)
            ObVO().Default();
        recusar(ErroNumero::RegistroNaoEncontrado, "Alterar",
                Erros::RetornaDescricaoErro(ErroNumero::RegistroNaoEncontrado) + QStringLiteral("(TipoRecebimento)"));
    });
}

void DALTipoRecebimento::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    static const CarregadorDeCodigos carregador{"DALTipoRecebimento", QStringLiteral("TipoRecebimento"),
                                                QStringLiteral("Cd_TipoRecebimento"),
                                                QStringLiteral("Nm_TipoRecebimento")};
    carregador.carregar(&ObVOSistema(), Ob_ComboBox, Ds_Condicao);
}
