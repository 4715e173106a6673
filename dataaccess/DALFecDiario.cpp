#include "DALFecDiario.h"

#include "Connection.h"
#include "Currency.h"
#include "DALModulo.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <QDateTime>
#include <cmath>

namespace {

const QString rotuloAtualizar = QStringLiteral("DALFecDiario.AtualizarEstoqueCardex");

double arredondar(double v, int casas)
{
    const double escala = std::pow(10.0, casas);
    return std::nearbyint(v * escala) / escala;
}

// "###,###,###,##0.0000" made SQL's.
QString quatroCasas(double v)
{
    return QString::number(v, 'f', 4);
}

// "########0.0#": one or two decimals.
QString umaOuDuasCasas(double v)
{
    QString texto = QString::number(v, 'f', 2);
    if (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    return texto;
}

// The running values between rows, in single precision.
struct Saldo {
    float estoque, custo, credito;
};

// The running values after one row, in double precision.
struct Novo {
    double estoque, custo, credito;
};

Novo aplicar(const Saldo& s, int tipo, double q, double u, double t)
{
    Novo n{s.estoque, s.custo, s.credito};
    switch (tipo) {
    case EntradaCompras: case EntradaDevVendas: case EntradaTransfEmbalagem:
        n.estoque = s.estoque + q;
        if (s.estoque > 0 && q > 0) {
            n.custo = arredondar((static_cast<float>(s.estoque * s.custo) + q * u) / (s.estoque + q), 6);
            n.credito = arredondar((static_cast<float>(s.estoque * s.credito) + q * u * t / 100) / (s.estoque + q), 6);
        } else if (n.estoque > 0) {
            n.custo = u;
            n.credito = u * t / 100;
        }
        break;
    case Sobras: case AjusteEntradaKardexLmc:
        n.estoque = s.estoque + q;
        break;
    case SaidaVendas: case Perdas: case SaidaTransfEmbalagem: case AjusteSaidaKardexLmc:
        n.estoque = s.estoque - q;
        break;
    default:
        break;
    }
    return n;
}

// A Null stored value never asks for a rewrite.
bool difere(const Variant& guardado, double novo)
{
    return !guardado.ehNull() && std::abs(arredondar(guardado.paraDouble() - novo, 4)) > 0.0001;
}

double numeroOuZero(const Variant& v)
{
    return v.ehNull() ? 0.0 : v.paraDouble();
}

}  // namespace

DALFecDiario::DALFecDiario() : DAL("DALFecDiario", "FecDiario", {{{"Cd_PessoaUsuaria", "Dt_FecDiario"}}}) {}

int32_t DALFecDiario::empresaDoSistema() const
{
    return ObVOEmpresaUsuaria().Cd_PessoaUsuaria();
}

QString DALFecDiario::empresa() const
{
    return QString::number(ObVO().Cd_PessoaUsuaria);
}

db::Recordset DALFecDiario::RsCardexSemVenda(int32_t Cd_Produto)
{
    return protegido("RsCardexSemVenda", [&] {
        const VOEmpresaUsuaria* empresa = ObVOSistema().ObVOEmpresaUsuaria();
        if (!empresa)
            throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
        const auto semItem = [](const char* tabela) {
            return QStringLiteral("         And Not Exists (SELECT 1 FROM %1 I\r"
                                  "                         WHERE I.Cd_PessoaUsuaria = Cardex.Cd_PessoaUsuaria\r"
                                  "                               And I.Cd_LancamentoCardex = Cardex.Cd_LancamentoCardex)\r")
                .arg(QLatin1String(tabela));
        };
        return abrirDesligada(QStringLiteral("SELECT   Cardex.Cd_PessoaUsuaria, Cardex.Cd_LancamentoCardex, Cardex.Nm_Doc,\r"
                                        "         Cardex.Cd_Produto, Cardex.Qt_Unidade\r"
                                        "FROM     Cardex\r"
                                        "WHERE    Cardex.Cd_PessoaUsuaria = %1\r"
                                        "         And Cardex.Cd_Produto = %2\r"
                                        "         And Cardex.No_Tipo In (%3, %4)\r"
                                        "         And Cardex.Dt_Emissao > %5\r")
                             .arg(ObVO().Cd_PessoaUsuaria)
                             .arg(Cd_Produto)
                             .arg(static_cast<int>(EntradaCompras))
                             .arg(static_cast<int>(SaidaVendas))
                             .arg(DALModulo::DateSemHoraToSql(empresa->Dt_UltimoFechamento))
                         + semItem("ItemCupomFiscal") + semItem("ItemNotaSaida") + semItem("ItemNotaEntrada")
                         + QStringLiteral("ORDER BY Cardex.Cd_LancamentoCardex"));
    });
}

bool DALFecDiario::AtualizaEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto,
                                         float& Qt_EstoqueAnt, float& Vl_CustoMedioAnt, float& Vl_CredIcmsMedioAnt,
                                         bool Ic_AtualizarCardex)
{
    return protegido("AtualizarEstoqueCardex", [&] {
        const int32_t empresa = empresaDoSistema();
        const QString sql = QStringLiteral("SELECT   *\r"
                                           "FROM     Cardex\r"
                                           "WHERE    Cd_PessoaUsuaria = %1\r"
                                           "         And Cd_Produto = %2\r"
                                           "         And Dt_Emissao %3 %4\r"
                                           "ORDER BY Cd_PessoaUsuaria, Cd_Produto, Dt_Emissao, Cd_LancamentoCardex")
                                .arg(empresa)
                                .arg(Cd_Produto)
                                .arg(Ic_AtualizarCardex ? QStringLiteral(">=") : QStringLiteral("="),
                                     DALModulo::DateSemHoraToSql(Dt_InicialDeAtualizacao));
        const auto executarNoBracket = [&](const QString& comando) {
            ObVOSistema().AbrirConexao(rotuloAtualizar);
            executar(comando);
            ObVOSistema().FecharConexao(rotuloAtualizar);
        };
        ObVOSistema().AbrirConexao(rotuloAtualizar);
        db::Recordset rs = abrirDesligada(sql);
        ObVOSistema().FecharConexao(rotuloAtualizar);

        Saldo saldo{Qt_EstoqueAnt, Vl_CustoMedioAnt, Vl_CredIcmsMedioAnt};
        for (; !rs.Eof(); rs.MoveNext()) {
            const Variant tipo = rs.valor(QStringLiteral("No_Tipo"));
            const Novo novo = aplicar(saldo, tipo.ehNull() ? 0 : tipo.paraLong(),
                                      numeroOuZero(rs.valor(QStringLiteral("Qt_Unidade"))),
                                      numeroOuZero(rs.valor(QStringLiteral("Vl_Unitario"))),
                                      numeroOuZero(rs.valor(QStringLiteral("Tx_Icms"))));
            if (difere(rs.valor(QStringLiteral("Qt_Estoque")), novo.estoque)
                || difere(rs.valor(QStringLiteral("Vl_CustoMedio")), novo.custo))
                executarNoBracket(QStringLiteral("UPDATE Cardex\r"
                                                 "SET    Qt_Estoque = %1, Vl_CustoMedio = %2, Vl_CredIcmsMedio = %3\r"
                                                 "WHERE  Cd_PessoaUsuaria = %4\r"
                                                 "       And Cd_LancamentoCardex = %5")
                                      .arg(quatroCasas(novo.estoque), quatroCasas(novo.custo),
                                           quatroCasas(novo.credito))
                                      .arg(rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong())
                                      .arg(rs.valor(QStringLiteral("Cd_LancamentoCardex")).paraLong()));
            PontoDeParada::aqui("DALFecDiario.AtualizaEstoqueCardex");
            saldo = {static_cast<float>(arredondar(novo.estoque, 6)),
                     std::max(0.0f, static_cast<float>(arredondar(novo.custo, 6))),
                     std::max(0.0f, static_cast<float>(arredondar(novo.credito, 6)))};
        }
        Qt_EstoqueAnt = saldo.estoque;
        Vl_CustoMedioAnt = saldo.custo;
        Vl_CredIcmsMedioAnt = saldo.credito;
        if (Ic_AtualizarCardex) {
            const auto valor = [](float v, float limite) {
                return std::abs(v) <= limite ? QStringLiteral("0") : umaOuDuasCasas(v);
            };
            executarNoBracket(QStringLiteral("UPDATE Produto\r"
                                             "SET    Qt_Estoque = %1, Vl_CustoMedio = %2, Vl_CredIcmsMedio = %3\r"
                                             "WHERE  Cd_PessoaUsuaria = %4\r"
                                             "       And Cd_Produto = %5")
                                  .arg(valor(saldo.estoque, 0.01f), valor(saldo.custo, 0.0001f),
                                       valor(saldo.credito, 0.001f))
                                  .arg(empresa)
                                  .arg(Cd_Produto));
        }
        return true;
    });
}

bool DALFecDiario::ConferirCalculoEstoque(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto,
                                          QString& Ds_Resultado, int16_t Qt_Tentativa)
{
    return protegido("ConferirCalculoEstoque", [&] {
        db::Recordset rs = abrirDesligada(
            QStringLiteral("SELECT   Produto.Cd_Produto, Cardex.No_Tipo, Produto.Qt_EstoqueInicial, Produto.Qt_Estoque,\r"
                           "         Produto.Fl_VendBomba, Sum(Cardex.Qt_Unidade) As Qt_TotUnidade\r"
                           "FROM     Produto\r"
                           "         LEFT JOIN Cardex On Cardex.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria\r"
                           "               And Cardex.Cd_Produto = Produto.Cd_Produto\r"
                           "WHERE    Produto.Cd_PessoaUsuaria = %1\r"
                           "         And Produto.Cd_Produto = %2\r"
                           "GROUP BY Produto.Cd_Produto, Cardex.No_Tipo, Produto.Qt_EstoqueInicial, Produto.Qt_Estoque,\r"
                           "         Produto.Fl_VendBomba\r"
                           "ORDER BY Produto.Cd_Produto, Cardex.No_Tipo")
                .arg(empresaDoSistema())
                .arg(Cd_Produto));
        if (rs.Eof())
            return true;
        const double estoqueGuardado = numeroOuZero(rs.valor(QStringLiteral("Qt_Estoque")));
        Currency diferenca = Currency::deDouble(numeroOuZero(rs.valor(QStringLiteral("Qt_EstoqueInicial"))))
                             - Currency::deDouble(estoqueGuardado);
        bool combustivel = false;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Variant tipo = rs.valor(QStringLiteral("No_Tipo"));
            const Currency total = Currency::deDouble(numeroOuZero(rs.valor(QStringLiteral("Qt_TotUnidade"))));
            if (!tipo.ehNull() && tipo.paraLong() >= 10 && tipo.paraLong() <= 19)
                diferenca += total;
            else if (!tipo.ehNull() && tipo.paraLong() >= 20 && tipo.paraLong() <= 29)
                diferenca -= total;
            const Variant bomba = rs.valor(QStringLiteral("Fl_VendBomba"));
            combustivel = !bomba.ehNull() && bomba.paraDouble() != 0;
        }
        const double tolerancia = combustivel ? (Qt_Tentativa + 1) * 5.0 : Qt_Tentativa;
        const double d = diferenca.paraDouble();
        if (std::abs(d) >= tolerancia && d > 1) {
            if (!Ds_Resultado.isEmpty())
                Ds_Resultado += QStringLiteral("\r\n");
            Ds_Resultado += QStringLiteral("Erro na conferencia do cálculo do estoque, econtrada diferença de:")
                            + FormatoBR::numero(diferenca, QStringLiteral("###,###,##0.0"))
                            + QStringLiteral(" no produto:") + QString::number(Cd_Produto);
            return false;
        }
        return ConferirAtualizacaoCardex(Dt_InicialDeAtualizacao, Cd_Produto, Ds_Resultado, estoqueGuardado);
    });
}

bool DALFecDiario::ConferirAtualizacaoCardex(const QDateTime& Dt_InicialDeAtualizacao, int32_t Cd_Produto,
                                             const QString&, double Qt_Estoque)
{
    return protegido("ConferirAtualizacaoCardex", [&] {
        db::Recordset rs = abrirDesligada(QStringLiteral("SELECT   *\r"
                                                    "FROM     Cardex\r"
                                                    "WHERE    Cd_PessoaUsuaria = %1\r"
                                                    "         And Cd_Produto = %2\r"
                                                    "         And Dt_Emissao > %3\r"
                                                    "ORDER BY Dt_Emissao Desc, Cd_LancamentoCardex Desc")
                                         .arg(ObVO().Cd_PessoaUsuaria)
                                         .arg(Cd_Produto)
                                         .arg(DALModulo::DateSemHoraToSql(Dt_InicialDeAtualizacao)));
        return rs.Eof() || std::abs(numeroOuZero(rs.valor(QStringLiteral("Qt_Estoque"))) - Qt_Estoque) <= 2;
    });
}
