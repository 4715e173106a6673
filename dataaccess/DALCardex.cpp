#include "DALCardex.h"

#include "Currency.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "Erros.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <cmath>

namespace {

const QStringList chaveDoProduto{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Produto")};
const QStringList chaveDoLancamento{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_LancamentoCardex")};

double numeroOuZero(const Variant& v)
{
    return v.ehNull() ? 0.0 : v.paraDouble();
}

// Six places, a tie to the even digit: the stored average takes six places at
// most (seisCasas), so the record keeps what its row holds.
double arredondar6(double v)
{
    return std::nearbyint(v * 1e6) / 1e6;
}

// "########0.0#####": one decimal at least, six at most.
QString seisCasas(double v)
{
    QString texto = QString::number(v, 'f', 6);
    while (texto.endsWith(QLatin1Char('0')) && !texto.endsWith(QLatin1String(".0")))
        texto.chop(1);
    return texto;
}

// +1 for an entry kind, -1 for an exit kind, 0 for any other.
int sentido(No_TipoEstoqueEnum tipo)
{
    if (tipo >= 10 && tipo <= 19)
        return 1;
    if (tipo >= 20 && tipo <= 29)
        return -1;
    return 0;
}

// The product row as the stock arithmetic reads it.
struct Produto {
    double estoque;
    double custoMedio;
    double credIcmsMedio;
};

// The averages after an insert: an entry feeds its unit cost into the
// moving average (or starts it afresh when the product held nothing); an
// exit carries the product's averages.
void calcularMedias(VOCardex& vo, const Produto& p)
{
    if (sentido(vo.No_Tipo) < 0) {
        vo.Vl_CustoMedio = arredondar6(p.custoMedio);
        vo.Vl_CredIcmsMedio = arredondar6(p.credIcmsMedio);
        return;
    }
    const double q = vo.Qt_Unidade, u = vo.Vl_Unitario, t = vo.Tx_Icms.paraDouble();
    if (p.estoque > 0 && q > 0) {
        vo.Vl_CustoMedio = arredondar6((p.estoque * p.custoMedio + u * q) / (p.estoque + q));
        vo.Vl_CredIcmsMedio = arredondar6((p.estoque * p.credIcmsMedio + t * (u * q) / 100) / (p.estoque + q));
    } else if (p.estoque + q > 0) {
        vo.Vl_CustoMedio = u;
        vo.Vl_CredIcmsMedio = t * u / 100;
    } else {
        vo.Vl_CustoMedio = 0;
        vo.Vl_CredIcmsMedio = 0;
    }
}

}  // namespace

DALCardex::DALCardex()
    : DAL("DALCardex", "Cardex", {{{"Cd_PessoaUsuaria", "Cd_LancamentoCardex"}}}, {"Cd_LancamentoCardex"})
{
}

QString DALCardex::instrucaoInsert()
{
    return protegido("instrucaoInsert", [&] {
        const VOCardex& vo = ObVO();
        const QStringList valores{
            DALModulo::IntToSql(vo.Cd_PessoaUsuaria, true),
            DALModulo::IntToSql(vo.Cd_LancamentoCardex, true),
            DALModulo::DateSemHoraToSql(vo.Dt_Emissao),
            DALModulo::VarCharToSql(dialeto(), vo.Nm_Doc(), 13, false),
            DALModulo::TinyIntToSql(static_cast<int16_t>(vo.No_Tipo), false),
            DALModulo::FloatToSql(static_cast<float>(vo.Qt_Unidade), 8),
            DALModulo::FloatToSql(static_cast<float>(vo.Vl_Unitario), 8),
            DALModulo::MoneyToSql(vo.Tx_Icms, 3),
            DALModulo::FloatToSql(static_cast<float>(vo.Qt_Estoque), 8),
            DALModulo::FloatToSql(static_cast<float>(vo.Vl_CustoMedio), 8),
            DALModulo::FloatToSql(static_cast<float>(vo.Vl_CredIcmsMedio), 8),
            DALModulo::TinyIntToSql(vo.Cd_SisTubulacao, true),
            DALModulo::IntToSql(vo.Cd_Produto, true),
        };
        return QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria,Cd_LancamentoCardex,Dt_Emissao,Nm_Doc,No_Tipo,"
                              "Qt_Unidade,Vl_Unitario,Tx_Icms,Qt_Estoque,Vl_CustoMedio,Vl_CredIcmsMedio,"
                              "Cd_SisTubulacao,Cd_Produto)\rVALUES (")
               + valores.join(QLatin1Char(',')) + QLatin1Char(')');
    });
}

QString DALCardex::instrucaoUpdate() const
{
    const VOCardex& vo = ObVO();
    return QStringLiteral("UPDATE Cardex\r\n"
                          "SET    Cd_PessoaUsuaria = %1, Cd_LancamentoCardex = %2, Dt_Emissao = %3, Nm_Doc = %4, "
                          "No_Tipo = %5, Qt_Unidade = %6, Vl_Unitario = %7, Tx_Icms = %8, Qt_Estoque = %9, ")
               .arg(QString::number(vo.Cd_PessoaUsuaria), QString::number(vo.Cd_LancamentoCardex),
                    DALModulo::DateSemHoraToSql(vo.Dt_Emissao), dialeto().text(vo.Nm_Doc()),
                    QString::number(static_cast<int>(vo.No_Tipo)),
                    DALModulo::FloatToSql(static_cast<float>(vo.Qt_Unidade), 8),
                    DALModulo::FloatToSql(static_cast<float>(vo.Vl_Unitario), 8),
                    DALModulo::MoneyToSql(vo.Tx_Icms, 2),
                    DALModulo::FloatToSql(static_cast<float>(vo.Qt_Estoque), 8))
           + QStringLiteral("Vl_CustoMedio = %1, Vl_CredIcmsMedio = %2, Cd_SisTubulacao = %3, Cd_Produto = %4\r\n"
                            "WHERE  Cd_PessoaUsuaria = %5 AND Cd_LancamentoCardex = %6")
                 .arg(DALModulo::FloatToSql(static_cast<float>(vo.Vl_CustoMedio), 8),
                      DALModulo::FloatToSql(static_cast<float>(vo.Vl_CredIcmsMedio), 8),
                      DALModulo::TinyIntToSql(vo.Cd_SisTubulacao, true))
                 .arg(vo.Cd_Produto)
                 .arg(vo.Cd_PessoaUsuaria)
                 .arg(vo.Cd_LancamentoCardex);
}

void DALCardex::Incluir(bool)
{
    protegido("Incluir", [&] {
        executar(instrucaoInsert());
        ObVOSistema().FecharConexao(QStringLiteral("DALCardex.Incluir"));
    });
}

void DALCardex::Alterar(bool Ic_Salvando, bool)
{
    protegido("Alterar", [&] {
        if (ObVO().Cd_LancamentoCardex == 0 || ObVO().Cd_PessoaUsuaria <= 0) {
            if (!Ic_Salvando)
                ObVO().Default();
            recusar(ErroNumero::ChaveNaoInformada, "Alterar");
        }
        executar(instrucaoUpdate());
    });
}

void DALCardex::Excluir()
{
    protegido("Excluir", [&] {
        Consultar(true);
        AtualizarEstoqueProduto(ObVO(), Tp_EdicaoExclusao, false);
        if (ObVO().Cd_LancamentoCardex == 0 || ObVO().Cd_PessoaUsuaria == 0) {
            ObVO().Default();
            recusar(ErroNumero::ChaveNaoInformada, "Excluir");
        }
        executar(DALModulo::sqlDelete(ObVOSistema(), tabela(), ObVO(), chaveDoLancamento));
    });
}

float DALCardex::AtualizarEstoqueProduto(VOCardex& vo, Tp_EdicaoEnum No_TipoEdicao,
                                         bool Ic_BloquearVendaQuandoEstoqueForNegativo)
{
    return protegido("AtualizarEstoqueProduto", [&]() -> float {
        // Inside a transaction the row stays locked, so a ledger rewrite and
        // a sale of the product take turns instead of overwriting each other.
        const QString trava = ObVOSistema().Ic_DentroDeTransacao() ? dialeto().forUpdate() : QString();
        db::Recordset rsProduto = abrir(DALModulo::sqlSelect(ObVOSistema(), QStringLiteral("Produto"), vo, {},
                                                             chaveDoProduto) +
                                        trava);
        if (rsProduto.valor(QStringLiteral("No_Tipo")).paraLong() == TipoServicos)
            return 0.0f;
        const Produto produto{numeroOuZero(rsProduto.valor(QStringLiteral("Qt_Estoque"))),
                              numeroOuZero(rsProduto.valor(QStringLiteral("Vl_CustoMedio"))),
                              numeroOuZero(rsProduto.valor(QStringLiteral("Vl_CredIcmsMedio")))};
        const float estoque = static_cast<float>(produto.estoque);

        const int s = sentido(vo.No_Tipo);
        if (s != 0) {
            switch (No_TipoEdicao) {
            case Tp_EdicaoInclusao:
                vo.Qt_Estoque = estoque + s * vo.Qt_Unidade;
                calcularMedias(vo, produto);
                break;
            case Tp_EdicaoExclusao:
                vo.Qt_Estoque = estoque - s * vo.Qt_Unidade;
                break;
            case Tp_EdicaoAlteracao: {
                const double anterior = numeroOuZero(
                    abrir(DALModulo::sqlSelect(ObVOSistema(), tabela(), vo, {}, chaveDoLancamento))
                        .valor(QStringLiteral("Qt_Unidade")));
                vo.Qt_Estoque = estoque + s * vo.Qt_Unidade - s * anterior;
                break;
            }
            default:
                break;
            }
        }

        const bool gravando = No_TipoEdicao == Tp_EdicaoInclusao || No_TipoEdicao == Tp_EdicaoAlteracao;
        if (vo.Qt_Estoque < 0 && Ic_BloquearVendaQuandoEstoqueForNegativo && gravando)
            recusar(ErroNumero::EstoqueInsuficiente, "AtualizarEstoqueProduto",
                    Erros::RetornaDescricaoErro(ErroNumero::EstoqueInsuficiente)
                        + QStringLiteral(", quantidade disponível: ")
                        + FormatoBR::numero(static_cast<double>(estoque), QStringLiteral("###,###,##0.0")));

        // Kept within the entry's company as well as its product; the
        // averages go to money columns.
        executar(QStringLiteral("UPDATE Produto\r"
                                "SET    Qt_Estoque = %1,\r"
                                "       Vl_CustoMedio = %2,\r"
                                "       Vl_CredIcmsMedio = %3\r"
                                "WHERE  Produto.Cd_PessoaUsuaria = %4\r"
                                "       And Produto.Cd_Produto = %5")
                     .arg(seisCasas(vo.Qt_Estoque), DALModulo::MoneyDoDecimalToSql(seisCasas(vo.Vl_CustoMedio)),
                          DALModulo::MoneyDoDecimalToSql(seisCasas(vo.Vl_CredIcmsMedio)))
                     .arg(vo.Cd_PessoaUsuaria)
                     .arg(vo.Cd_Produto));
        return static_cast<float>(vo.Qt_Estoque);
    });
}
