#include "DALCartao.h"

#include "Connection.h"
#include "Erro.h"
#include "Recordset.h"
#include "VOSistema.h"

DALCartao::DALCartao() : DAL("DALCartao", "Cartao", {{{"Cd_PessoaUsuaria", "Cd_TipoCartao", "Cd_Cartao"}}}) {}

DALCartao::~DALCartao() = default;

QString DALCartao::sqlPendencias(const QString& selecao) const
{
    const QChar cr(13);
    return QStringLiteral("SELECT ") + selecao + cr + QStringLiteral("FROM   VendaCartaoPorCupomFiscal") + cr
           + QStringLiteral("       INNER JOIN CupomFiscal On CupomFiscal.Cd_PessoaUsuaria = "
                            "VendaCartaoPorCupomFiscal.Cd_PessoaUsuaria")
           + cr
           + QStringLiteral("                  And CupomFiscal.No_Impressora = VendaCartaoPorCupomFiscal.No_Impressora")
           + cr
           + QStringLiteral(
               "                  And CupomFiscal.No_CupomFiscal = VendaCartaoPorCupomFiscal.No_CupomFiscal")
           + cr + QStringLiteral("                  And CupomFiscal.Dt_Emissao = VendaCartaoPorCupomFiscal.Dt_Emissao")
           + cr
           + QStringLiteral("WHERE  VendaCartaoPorCupomFiscal.Cd_PessoaUsuaria = %1").arg(ObVO().Cd_PessoaUsuaria)
           + cr
           + QStringLiteral("       And VendaCartaoPorCupomFiscal.Cd_TipoCartao = %1").arg(ObVO().Cd_TipoCartao)
           + cr + QStringLiteral("       And VendaCartaoPorCupomFiscal.Cd_Cartao = %1").arg(ObVO().Cd_Cartao) + cr
           + QStringLiteral("       And VendaCartaoPorCupomFiscal.Ic_Aprovado = 0") + cr
           + QStringLiteral("       And CupomFiscal.FL_Fechada = 'N'") + cr
           + QStringLiteral("       And CupomFiscal.Tp_Venda = 11");
}

int32_t DALCartao::QuantidadeDePendencias()
{
    return protegido("QuantidadeDePendencias", [&] {
        const QString rotulo = QStringLiteral("DALCartao.QuantidadeDePendencias");
        const QString sql = sqlPendencias(QStringLiteral("Count(VendaCartaoPorCupomFiscal.Cd_Cartao) As Qt_Pendencia"));
        ObVOSistema().AbrirConexao(rotulo);
        db::Recordset rs = abrir(sql);
        const Variant quantidade = rs.Eof() ? Variant() : rs.valor(QStringLiteral("Qt_Pendencia"));
        rs.Close();
        ObVOSistema().FecharConexao(rotulo);
        return quantidade.ehNull() ? 0 : quantidade.paraLong();
    });
}

db::Recordset& DALCartao::rsPendencias()
{
    return protegido("rsPendencias", [&]() -> db::Recordset& {
        if (m_pendencias && m_pendencias->State() == db::adStateOpen)
            m_pendencias->Close();
        const QString rotulo = QStringLiteral("DALCartao.rsPendencias");
        const QString sql = sqlPendencias(QStringLiteral("VendaCartaoPorCupomFiscal.*"));
        ObVOSistema().AbrirConexao(rotulo);
        m_pendencias = std::make_unique<db::Recordset>(abrirDesligada(sql));
        ObVOSistema().FecharConexao(rotulo);
        return *m_pendencias;
    });
}
