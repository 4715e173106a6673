#include "DALAbastecimento.h"

#include "DialetoSql.h"
#include "Erro.h"
#include "Recordset.h"
#include "VOSistema.h"

namespace {
constexpr int32_t AbastecimentoNaoBaixado = ErroNumero::hr(0x80040660);
constexpr int32_t AbastecimentoBaixadoAnteriormente = ErroNumero::hr(0x8004026F);
}  // namespace

DALAbastecimento::DALAbastecimento()
    : DAL("DALAbastecimento", "Abastecimento",
          {{{"Cd_PessoaUsuaria", "Cd_Abastecimento"}},
           {{"Cd_PessoaUsuaria", "De_EnderecoLogicoBico", "No_EncerranteFechamento"}, UsoAlterar}},
          {"Cd_Abastecimento"})
{
}

QString DALAbastecimento::sqlDaChave(const QStringList& chave) const
{
    const QString sql = DAL::sqlDaChave(chave);
    return ObVOSistema().Ic_DentroDeTransacao() ? sql + dialeto().forUpdate() : sql;
}

bool DALAbastecimento::ConferirBaixa()
{
    return protegido("ConferirBaixa", [&] {
        const QString codigo = QString::number(ObVO().Cd_Abastecimento);
        db::Recordset rs = abrir(QStringLiteral("SELECT Cd_Abastecimento, COUNT(*) AS Qt_Itens FROM ItemCupomFiscal "
                                                "WHERE Cd_Abastecimento = %1 GROUP BY Cd_Abastecimento")
                                     .arg(codigo));
        const int32_t itens = rs.Eof() ? 0 : rs.valor(QStringLiteral("Qt_Itens")).paraLong();
        rs.Close();
        if (itens == 0)
            recusar(AbastecimentoNaoBaixado, "ConferirBaixa",
                    QStringLiteral("Erro na conferencia da baixa, o abastecimento não foi baixado corretamente"));
        if (itens > 1) {
            executar(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_Abastecimento = %1").arg(codigo));
            recusar(AbastecimentoBaixadoAnteriormente, "ConferirBaixa",
                    QStringLiteral("Erro na conferencia da baixa, o abastecimento já foi baixado anteriormente, tente "
                                   "novamente, se o problema persistir solicite orientação ao suporte técnico."));
        }
        return true;
    });
}
