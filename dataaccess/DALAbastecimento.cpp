#include "DALAbastecimento.h"

#include "ConexaoAberta.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <cmath>

namespace {
constexpr int32_t AbastecimentoNaoBaixado = ErroNumero::hr(0x80040660);
constexpr int32_t AbastecimentoBaixadoAnteriormente = ErroNumero::hr(0x8004026F);
const QString TotalizadorFechamento = QStringLiteral("No_EncerranteFechamento");
}  // namespace

DALAbastecimento::DALAbastecimento()
    : DAL("DALAbastecimento", "Abastecimento",
          {{{"Cd_PessoaUsuaria", "Cd_Abastecimento"}},
           {{"Cd_PessoaUsuaria", "De_EnderecoLogicoBico", "No_EncerranteFechamento"}, UsoConsultar | UsoAlterar}},
          {"Cd_Abastecimento"})
{
}

db::Recordset DALAbastecimento::abrirDaChave(const QStringList& chave) const
{
    return abrirPelaChave(tabela(), chave, travaNaTransacao());
}

db::Recordset DALAbastecimento::abrirPelaChave(const QString& tabela, const QStringList& chave,
                                               const QString& fim) const
{
    if (!chave.contains(TotalizadorFechamento))
        return DAL::abrirPelaChave(tabela, chave, fim);
    // The builder would compare the double whole; the record rounds it to
    // two decimals, so both sides are compared at two.
    QStringList bico = chave;
    bico.removeAll(TotalizadorFechamento);
    return abrir(DALModulo::sqlSelect(ObVOSistema(), tabela, ObVO(), {}, bico) + QStringLiteral(" and ")
                 + dialeto().round(TotalizadorFechamento, 2) + QStringLiteral(" = ")
                 + DALModulo::DoubleToSql(ObVO().No_EncerranteFechamento(), 2) + fim);
}

QString DALAbastecimento::instrucaoBaixa() const
{
    return QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_Abastecimento = %1")
        .arg(ObVO().Cd_Abastecimento);
}

bool DALAbastecimento::BaixarAbastecimento()
{
    return protegido("BaixarAbastecimento", [&] {
        executar(instrucaoBaixa());
        return true;
    });
}

bool DALAbastecimento::ConferirBaixa()
{
    return protegido("ConferirBaixa", [&] {
        db::Recordset rs = abrir(QStringLiteral("SELECT Cd_Abastecimento, COUNT(*) AS Qt_BaixasDoAbastecimento "
                                                "FROM ItemCupomFiscal WHERE Cd_Abastecimento = %1 "
                                                "GROUP BY Cd_Abastecimento")
                                     .arg(ObVO().Cd_Abastecimento));
        const int32_t itens = rs.Eof() ? 0 : rs.valor(QStringLiteral("Qt_BaixasDoAbastecimento")).paraLong();
        rs.Close();
        if (itens == 0)
            recusar(AbastecimentoNaoBaixado, "ConferirBaixa",
                    QStringLiteral("Erro na conferencia da baixa, o abastecimento não foi baixado corretamente"));
        if (itens > 1) {
            executar(instrucaoBaixa());
            recusar(AbastecimentoBaixadoAnteriormente, "ConferirBaixa",
                    QStringLiteral("Erro na conferencia da baixa, o abastecimento já foi baixado anteriormente, tente "
                                   "novamente, se o problema persistir solicite orientação ao suporte técnico."));
        }
        return true;
    });
}

QString DALAbastecimento::instrucaoInsert() const
{
    using namespace DALModulo;
    const VOAbastecimento& vo = ObVO();
    const QStringList colunas{
        {"Cd_PessoaUsuaria"}, {"Tp_OrigemRegistro"}, {"No_Contador"}, {"Dt_Termino"}, {"Qt_TempoSegundos"},
        {"Qt_Litros"}, {"Qt_LitrosAutomacao"}, {"Vl_Preco"}, {"Vl_Total"}, {"De_EnderecoLogicoBico"},
        {"No_EncerranteFechamento"}, {"Cd_Caixa"}, {"Cd_Veiculo"}, {"No_TipoPagamento"}, {"Ic_BaixaAutomatica"},
        {"Cd_Abastecimento"}, {"Ic_Baixado"}, {"Fl_TipoPedidoFeitoAutomacao"}, {"No_TipoVencimento"},
        {"Ic_Afericao"}, {"Cd_Cmc7"}, {"Tx_DescontoAbastecimento"}, {"No_Hodometro"}};
    const QStringList valores{
        IntToSql(vo.Cd_PessoaUsuaria, false),
        TinyIntToSql(static_cast<int16_t>(vo.Tp_OrigemRegistro), false),
        SmallIntToSql(vo.No_Contador, false),
        DateComHoraToSql(vo.Dt_Termino),
        SmallIntToSql(vo.Qt_TempoSegundos, false),
        FloatToSql(static_cast<float>(vo.Qt_Litros()), 8),
        FloatToSql(static_cast<float>(vo.Qt_LitrosAutomacao), 8),
        MoneyToSql(vo.Vl_Preco, 3),
        MoneyToSql(vo.Vl_Total, 3),
        VarCharToSql(dialeto(), vo.De_EnderecoLogicoBico, 2, false),
        DoubleToSql(vo.No_EncerranteFechamento(), 8),
        IntToSql(vo.Cd_Caixa, false),
        VarCharToSql(dialeto(), vo.Cd_Veiculo, 8, true),
        TinyIntToSql(static_cast<int16_t>(vo.No_TipoPagamento), false),
        BitToSql(vo.Ic_BaixaAutomatica),
        IntToSql(vo.Cd_Abastecimento, false),
        BitToSql(vo.Ic_Baixado),
        TinyIntToSql(static_cast<int16_t>(vo.Fl_TipoPedidoFeitoAutomacao()), false),
        TinyIntToSql(static_cast<int16_t>(vo.No_TipoVencimento), false),
        BitToSql(vo.Ic_Afericao),
        VarCharToSql(dialeto(), vo.Cd_Cmc7, 30, true),
        MoneyToSql(vo.Tx_DescontoAbastecimento, 3),
        IntToSql(vo.No_Hodometro, false)};
    return QStringLiteral("INSERT INTO Abastecimento (") + colunas.join(QLatin1Char(','))
           + QStringLiteral(")\rValues (") + valores.join(QLatin1Char(',')) + QLatin1Char(')');
}

void DALAbastecimento::Incluir()
{
    protegido("Incluir", [&] { executar(instrucaoInsert()); });
}

// The nozzle is the company's own of the address: another company's nozzle
// of the same address offers nothing here.
db::Recordset DALAbastecimento::ConsultarProximoAbastecimentosBaixaAutomatica()
{
    return protegido("ConsultarProximoAbastecimentosBaixaAutomatica", [&] {
        VOSistema& sistema = ObVOSistema();
        QString candidato = QStringLiteral("A.Ic_BaixaAutomatica <> 0");
        const VOEmpresaUsuaria* empresa = sistema.ObVOEmpresaUsuaria();
        if (empresa && empresa->Ic_BaixarAbastecimentoSemBaixaAutomatica) {
            const QDateTime corte = Relogio::atual().agoraEmSegundos().addSecs(
                -static_cast<qint64>(empresa->Qt_SegundosBaixarAbastecimentoSemBaixaAutomatica));
            candidato = QStringLiteral("(%1 OR A.Dt_Termino <= %2)").arg(candidato, DialetoSql::dateTime(corte));
        }
        const QString sql =
            QStringLiteral("SELECT A.*, U.Cd_Usuario, C.Cd_Funcionario, B.Cd_Bomba FROM Abastecimento A"
                           " INNER JOIN Caixa C ON C.Cd_Caixa = A.Cd_Caixa"
                           " INNER JOIN Funcionario F ON F.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria"
                           " AND F.Cd_Funcionario = C.Cd_Funcionario"
                           " INNER JOIN Usuario U ON U.Cd_PessoaUsuaria = F.Cd_PessoaUsuaria"
                           " AND U.Cd_Funcionario = F.Cd_Funcionario"
                           " INNER JOIN Bomba B ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria"
                           " AND B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico"
                           " WHERE A.Cd_PessoaUsuaria = %1 AND A.Ic_Baixado = 0 AND %2 AND U.FlMCupomFiscal_I = 1"
                           " AND B.Nm_ComputadorBaixaAutomatica = %3 ORDER BY A.Dt_Termino %4")
                .arg(sistema.Cd_PessoaUsuaria)
                .arg(candidato, dialeto().text(VOSistema::Nm_Computador()), DialetoSql::limit(1));
        ConexaoAberta conexao(sistema,
                              QStringLiteral("DALAbastecimento.ConsultarProximoAbastecimentosBaixaAutomatica"));
        db::Recordset rs = abrirDesligada(sql);
        conexao.fechar();
        return rs;
    });
}
