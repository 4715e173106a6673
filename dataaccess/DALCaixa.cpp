#include "DALCaixa.h"

#include "CarregadorDeCodigos.h"
#include "DALModulo.h"
#include "Data.h"
#include "Erro.h"
#include "Relogio.h"
#include "DialetoSql.h"
#include "Recordset.h"
#include "TabelaDePreparo.h"
#include "TransacaoAberta.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

namespace {

const QString codigo = QStringLiteral("Cd_Caixa");
const QString resumo = QStringLiteral("TempRelCaixa14");
const QStringList chaveDoTurno{"Cd_PessoaUsuaria", "Cd_Funcionario", "No_Sequencial", "Dt_Abertura"};

QString textoDoCaixa(const db::Recordset& rs)
{
    const Variant hora = rs.valor(QStringLiteral("Hr_Abertura"));
    return QStringLiteral("%1 - %2 %3")
        .arg(rs.valor(QStringLiteral("No_Sequencial")).paraLong(), 2, 10, QLatin1Char('0'))
        .arg(rs.valor(QStringLiteral("Dt_Abertura")).paraData().toString(QStringLiteral("dd/MM/yyyy")),
             hora.ehNull() ? QString() : hora.paraString());
}

// The coupon's items, and its receipts' links.
const QString juncaoDosItens = QStringLiteral(
    "       INNER JOIN ItemCupomFiscal On ItemCupomFiscal.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria\r"
    "                  And ItemCupomFiscal.No_Impressora = CupomFiscal.No_Impressora\r"
    "                  And ItemCupomFiscal.No_CupomFiscal = CupomFiscal.No_CupomFiscal\r"
    "                  And ItemCupomFiscal.Dt_Emissao = CupomFiscal.Dt_Emissao\r");
const QString juncaoDosVinculos = QStringLiteral(
    "       INNER JOIN RecebimentoCupom On RecebimentoCupom.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria\r"
    "                  And RecebimentoCupom.No_Impressora = CupomFiscal.No_Impressora\r"
    "                  And RecebimentoCupom.No_CupomFiscal = CupomFiscal.No_CupomFiscal\r"
    "                  And RecebimentoCupom.Dt_Emissao = CupomFiscal.Dt_Emissao\r");

// The headings of the summary's groups: code, title, four labels.
const QStringList grupoResultado{"0.0", "RESULTADO", "DESCRIÇÃO", " - ", " - ", "VALOR"};
const QStringList grupoDebitos{"0.1", "DÉBITOS", "DESCRIÇÃO", " - ", " - ", "DÉBITOS"};
const QStringList grupoCreditos{"0.2", "CRÉDITOS", "DESCRIÇÃO", " - ", " - ", "CRÉDITOS"};
const QStringList grupoEncerrantes{"1.1", "ENCERRANTES", "BOMBA - COMBUSTÍVEL - INICIO TURNO", "ENCER.FINAL",
                                   "ENCER.INICIAL", "VENDA LITROS"};
const QStringList grupoAfericoes{"1.2", "AFERICOES", "BOMBA - COMBUSTÍVEL - ABASTECIMENTO", "LITROS", "PREÇO", "TOTAL"};
const QStringList grupoCombustiveis{"1.3", "1 - VENDAS DE COMBUSTÍVEIS", "BOMBA - COMBUSTÍVEL", "VENDA LITROS", "PREÇO",
                                    "TOTAL"};
const QStringList grupoProdutos{"2.1", "2 - VENDAS DE PRODUTOS", "GRUPO - PRODUTO - CODIGO", "QUANT.", "PREÇO", "TOTAL"};
const QStringList grupoServicos{"3.1", "3 - VENDAS DE SERVIÇOS", "GRUPO - SERVIÇO - CODIGO", "QUANT.", "PREÇO", "TOTAL"};
const QStringList grupoContasRecebidas{"4.1", "4 - CONTAS RECEBIDAS", "SACADO - CODIGO  - CONTA", "JUROS", "PRINCIPAL",
                                       "VALOR PAGO"};
const QStringList grupoOutrosDebitos{"6.1", "6 - OUTROS DÉBITOS", "DESCRIÇÃO", "-", "-", "VALOR"};
const QStringList grupoRecebimentos{"7.1", "7 - RECEBIMENTOS", "FORMA - SANGRIA", " - ", "QUANT.", "VALOR"};
const QStringList grupoVendasACredito{"8.1", "8 - VENDAS A CRÉDITO", "CLIENTE - CUPOM", "VAL.BRUTO", "DESC/ACRE",
                                      "VAL.LÍQUIDO"};
const QStringList grupoOutrosCreditos{"9.1", "9 - OUTROS CRÉDITOS", "DESCRIÇÃO", "-", "-", "VALOR"};

// A group's heading as the summary's columns hold it: the four labels, then
// code and title.
QStringList cabecalhoDe(const DialetoSql& d, const QStringList& grupo)
{
    QStringList textos;
    for (const QString& texto : grupo)
        textos << d.text(texto);
    return textos.mid(2) + textos.mid(0, 2);
}

// The heading of `primeiro` where `seletor` equals `valor`, else of `segundo`.
QString cabecalhoPor(const DialetoSql& d, const QString& seletor, int valor, const QStringList& primeiro,
                     const QStringList& segundo)
{
    const QStringList a = cabecalhoDe(d, primeiro);
    const QStringList b = cabecalhoDe(d, segundo);
    QStringList colunas;
    for (qsizetype i = 0; i < a.size(); ++i)
        colunas << QStringLiteral("CASE %1 WHEN %2 THEN %3 ELSE %4 END").arg(seletor, QString::number(valor), a[i], b[i]);
    return colunas.join(QStringLiteral(", "));
}

}  // namespace

DALCaixa::DALCaixa()
    : DAL("DALCaixa", "Caixa",
          {{chaveDoTurno, UsoExcluir | UsoAlterar},
           {{"Cd_Funcionario", "No_Sequencial"}, UsoConsultar},
           {{"Cd_PessoaUsuaria", "Cd_Caixa"}}},
          {"Cd_Caixa"})
{
}

// Cashier and sequence number alone choose the lookup, which still names the
// company and the opening date the record holds.
db::Recordset DALCaixa::abrirPelaChave(const QString& tabela, const QStringList& chave, const QString& fim) const
{
    return DAL::abrirPelaChave(tabela, chave.contains(QStringLiteral("Cd_Funcionario")) ? chaveDoTurno : chave, fim);
}

bool DALCaixa::Existe()
{
    return protegido("Existe", [&] {
        const QStringList* chave = chaveInformada(UsoConsultar);
        if (!chave)
            recusar(ErroNumero::ChaveNaoInformada, "Existe");
        return !abrirDaChave(*chave).Eof();
    });
}

db::Recordset DALCaixa::turnosDoFuncionario(int32_t empresa, int32_t funcionario, const QString& condicaoDoDia)
{
    return abrir(QStringLiteral("SELECT A.*\rFROM   Caixa A\r"
                                "WHERE  A.Cd_PessoaUsuaria = %1 AND A.Cd_Funcionario = %2 AND %3\r"
                                "ORDER BY A.Dt_Abertura, A.No_Sequencial ;")
                     .arg(empresa)
                     .arg(funcionario)
                     .arg(condicaoDoDia));
}

VOCaixa& DALCaixa::ConsultarUltimoCaixa()
{
    return protegido("ConsultarUltimoCaixa", [&]() -> VOCaixa& {
        if (ObVO().Cd_PessoaUsuaria == 0 || ObVO().Cd_Funcionario() == 0)
            recusar(ErroNumero::ChaveNaoInformada, "ConsultarUltimoCaixa");
        const QString hoje = DialetoSql::endOfDay(Relogio::atual().agora());
        db::Recordset rs = turnosDoFuncionario(ObVO().Cd_PessoaUsuaria, ObVO().Cd_Funcionario(),
                                               QStringLiteral("A.Dt_Abertura <= %1 AND A.Cd_Situacao = %2")
                                                   .arg(hoje)
                                                   .arg(static_cast<int>(Cd_SituacaoAberto)));
        if (rs.Eof())
            recusar(ErroNumero::RegistroNaoEncontrado, "ConsultarUltimoCaixa", descricaoSemRegistroAoConsultar());
        rs.MoveLast();
        DALModulo::TransferirDadosDeBdParaVO(rs, ObVO());
        rs.Close();
        return ObVO();
    });
}

int32_t DALCaixa::ConsultarUltimoSequencial(int32_t Cd_PessoaUsuaria, int32_t Cd_Funcionario)
{
    return protegido("ConsultarUltimoSequencial", [&] {
        if (Cd_PessoaUsuaria == 0 || Cd_Funcionario == 0)
            recusar(ErroNumero::ChaveNaoInformada, "ConsultarUltimoSequencial");
        const QDateTime agora = Relogio::atual().agora();
        db::Recordset rs = turnosDoFuncionario(Cd_PessoaUsuaria, Cd_Funcionario,
                                               QStringLiteral("A.Dt_Abertura BETWEEN %1 AND %2")
                                                   .arg(DialetoSql::date(agora), DialetoSql::endOfDay(agora)));
        if (rs.Eof())
            return 0;
        rs.MoveLast();
        const int32_t sequencial = rs.valor(QStringLiteral("No_Sequencial")).paraLong();
        rs.Close();
        return sequencial;
    });
}

bool DALCaixa::ExisteRespBomba()
{
    return protegido("ExisteRespBomba", [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT *\rFROM   RespBomba\rWHERE  Cd_PessoaUsuaria = %1 And Cd_Caixa = %2")
                    .arg(ObVO().Cd_PessoaUsuaria)
                    .arg(ObVO().Cd_Caixa),
                &ObVOSistema().ConnectionDb(), ObVOSistema().Cursor, ObVOSistema().LockType);
        return !rs.Eof();
    });
}

void DALCaixa::CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    const QChar cr(13);
    const QString sql = QStringLiteral("SELECT   *") + cr + QStringLiteral("FROM     Caixa") + cr + Ds_Condicao + cr
                        + QStringLiteral("ORDER BY No_Sequencial") + cr;
    CarregadorDeCodigos::preencher(&ObVOSistema(), Ob_ComboBox, classe(), "CarregarComboBox", sql, codigo,
                                   textoDoCaixa);
}

void DALCaixa::CarregarComboBox2(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao)
{
    const QChar cr(13);
    const QString sql
        = QStringLiteral("SELECT   Cd_Caixa, Pessoa.Nm_Pessoa || '-SEQ:' || %1 AS Ds_Caixa")
              .arg(dialeto().toText(QStringLiteral("Caixa.No_Sequencial")))
          + cr + QStringLiteral("FROM     Caixa INNER JOIN Pessoa ON Pessoa.Cd_Pessoa = Caixa.Cd_Funcionario") + cr
          + Ds_Condicao + cr + QStringLiteral("ORDER BY Pessoa.Nm_Pessoa") + cr;
    CarregadorDeCodigos::preencher(&ObVOSistema(), Ob_ComboBox, classe(), "CarregarComboBox2", sql, codigo,
                                   [](const db::Recordset& rs) { return rs.valor(QStringLiteral("Ds_Caixa")).paraString(); });
}

std::optional<Cd_SituacaoEnum> DALCaixa::SituacaoGuardada()
{
    return protegido("SituacaoGuardada", [&]() -> std::optional<Cd_SituacaoEnum> {
        QString sql = QStringLiteral("SELECT Cd_Situacao\rFROM   Caixa\rWHERE  Cd_PessoaUsuaria = %1 AND Cd_Caixa = %2")
                          .arg(ObVO().Cd_PessoaUsuaria)
                          .arg(ObVO().Cd_Caixa);
        if (ObVOSistema().Ic_DentroDeTransacao())
            sql += dialeto().forUpdate();
        db::Recordset rs = abrir(sql);
        if (rs.Eof())
            return std::nullopt;
        return static_cast<Cd_SituacaoEnum>(rs.valor(QStringLiteral("Cd_Situacao")).paraLong());
    });
}

Currency DALCaixa::somar(const char* membro, const QString& sql)
{
    return protegido(membro, [&] {
        db::Recordset rs = abrir(sql);
        const Variant soma = rs.Eof() ? Variant::null() : rs.Fields(0).Value();
        rs.Close();
        return soma.ehNull() ? Currency() : soma.paraCurrency();
    });
}

void DALCaixa::VerificarEExcluirRecebimentoSemCupomCorrespondente()
{
    protegido("VerificarEExcluirRecebimentoSemCupomCorrespondente", [&] {
        // The link of the receipt's own company: another company's link of
        // the same number does not keep it.
        executar(QStringLiteral("DELETE FROM Recebimento\r"
                                "WHERE  Cd_PessoaUsuaria = %1 AND Cd_Caixa = %2 AND Tp_DocDebito = 20\r"
                                "       AND Nm_IdDocumentoRec <> 'SUPRIMENTO'\r"
                                "       AND NOT EXISTS (SELECT 1 FROM RecebimentoCupom\r"
                                "           WHERE  RecebimentoCupom.Cd_PessoaUsuaria = Recebimento.Cd_PessoaUsuaria\r"
                                "                  AND RecebimentoCupom.No_Recebimento = Recebimento.No_Recebimento)")
                     .arg(ObVO().Cd_PessoaUsuaria)
                     .arg(ObVO().Cd_Caixa));
    });
}

void DALCaixa::CalcularVendas()
{
    protegido("CalcularVendas", [&] {
        const QString caixa = QString::number(ObVO().Cd_Caixa);
        // Items alike (quantity, price and kind) round alike: each kind of
        // item comes once with its count, read at once.
        db::Recordset rs;
        rs.Open(
            QStringLiteral("SELECT ItemCupomFiscal.Qt_Unidade, ItemCupomFiscal.Vl_UnitVenda, Produto.No_Tipo, "
                           "Produto.Fl_VendBomba, COUNT(*) AS Qt_Itens\r"
                           "FROM   ItemCupomFiscal INNER JOIN CupomFiscal\r"
                           "         ON ItemCupomFiscal.Cd_PessoaUsuaria = CupomFiscal.Cd_PessoaUsuaria\r"
                           "        AND ItemCupomFiscal.No_Impressora = CupomFiscal.No_Impressora\r"
                           "        AND ItemCupomFiscal.No_CupomFiscal = CupomFiscal.No_CupomFiscal\r"
                           "        AND ItemCupomFiscal.Dt_Emissao = CupomFiscal.Dt_Emissao\r"
                           "       INNER JOIN Produto\r"
                           "         ON ItemCupomFiscal.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria\r"
                           "        AND ItemCupomFiscal.Cd_Produto = Produto.Cd_Produto\r"
                           "WHERE  CupomFiscal.Cd_Caixa = %1 AND CupomFiscal.Ic_Excluido = 0\r"
                           "       AND ItemCupomFiscal.Ic_Excluido = 0 AND Produto.No_Tipo IN (1, 2)\r"
                           "       AND Produto.Fl_VendBomba IS NOT NULL\r"
                           "GROUP BY ItemCupomFiscal.Qt_Unidade, ItemCupomFiscal.Vl_UnitVenda, Produto.No_Tipo, "
                           "Produto.Fl_VendBomba")
                .arg(caixa),
            &ObVOSistema().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        Currency servicos, combustiveis, produtos;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Currency item = rs.valor(QStringLiteral("Vl_UnitVenda"))
                                      .paraCurrency()
                                      .vezes(rs.valor(QStringLiteral("Qt_Unidade")).paraDouble(), 2);
            const Currency valor = Currency::deUnidades(item.unidades() * rs.valor(QStringLiteral("Qt_Itens")).paraLong());
            if (rs.valor(QStringLiteral("No_Tipo")).paraLong() == 2)
                servicos += valor;
            else
                (rs.valor(QStringLiteral("Fl_VendBomba")).paraLong() != 0 ? combustiveis : produtos) += valor;
        }
        rs.Close();
        ObVO().Vl_TotCombustiveisVend = combustiveis;
        ObVO().Vl_TotProdutosVend = produtos;
        ObVO().Vl_TotServicos = servicos;
        ObVO().Vl_DescontoCF = somar("CalcularVendas", QStringLiteral("SELECT SUM(Vl_DescontoCF)\rFROM   CupomFiscal\r"
                                                                      "WHERE  Cd_Caixa = %1 AND Ic_Excluido = 0")
                                                           .arg(caixa));
    });
}

void DALCaixa::CalcularCaixa()
{
    protegido("CalcularCaixa", [&] {
        VOCaixa& c = ObVO();
        const QString caixa = QString::number(c.Cd_Caixa);
        VerificarEExcluirRecebimentoSemCupomCorrespondente();
        CalcularVendas();
        c.Vl_Suprimento = somar("CalcularSuprimento",
                                QStringLiteral("SELECT SUM(Vl_Recebimento)\rFROM   Recebimento\r"
                                               "WHERE  Cd_PessoaUsuaria = %1 AND Cd_Caixa = %2 AND Ic_Suprimento <> 0")
                                    .arg(ObVOEmpresaUsuaria().Cd_PessoaUsuaria())
                                    .arg(caixa));
        c.Vl_TotContasRec = somar("CalcularContasRecebidas",
                                  QStringLiteral("SELECT SUM(Vl_Recebimento)\rFROM   Recebimento\r"
                                                 "WHERE  Cd_Caixa = %1 AND Tp_DocDebito = 10")
                                      .arg(caixa));
        c.Vl_Recebimentos = somar("CalcularRecebimentos",
                                  QStringLiteral("SELECT SUM(Vl_Recebimento)\rFROM   Recebimento\rWHERE  Cd_Caixa = %1")
                                      .arg(caixa));
        // 20, a sale settled at once, is counted with the credit sales.
        c.Vl_VendaCredito = somar("CalcularVendaACredito",
                                  QStringLiteral("SELECT SUM(Vl_TotalLiquido)\rFROM   CupomFiscal\r"
                                                 "WHERE  Tp_Venda BETWEEN 10 AND 20 AND Cd_Caixa = %1 AND Ic_Excluido = 0")
                                      .arg(caixa));
        c.Vl_AbastecimentosPendentes = somar("CalcularAbastecimentoPendentes",
                                             QStringLiteral("SELECT SUM(Vl_Total)\rFROM   Abastecimento\r"
                                                            "WHERE  Cd_Caixa = %1 AND Ic_Baixado = 0")
                                                 .arg(caixa));
        const auto divergencias = [&](const char* membro, TipoLancamentoEnum natureza) {
            return somar(membro, QStringLiteral("SELECT SUM(A.Vl_Divergencia)\r"
                                                "FROM   DivergenciaCaixa A INNER JOIN TipoDivergenciaCaixa B\r"
                                                "         ON A.Cd_TipoDivergenciaCaixa = B.Cd_TipoDivergenciaCaixa\r"
                                                "WHERE  A.Cd_Caixa = %1 AND B.No_NaturezaDivergencia = %2")
                                     .arg(caixa)
                                     .arg(static_cast<int>(natureza)));
        };
        c.Vl_OutrosDebitos = divergencias("CalcularOutrosDebitos", TipoLancamentoDebito);
        c.Vl_OutrosCreditos = divergencias("CalcularOutrosCreditos", TipoLancamentoCredito);
        c.Vl_TotDebitos = c.Vl_TotProdutosVend + c.Vl_TotServicos + c.Vl_TotCombustiveisVend + c.Vl_TotContasRec
                          + c.Vl_AbastecimentosPendentes + c.Vl_Suprimento - c.Vl_DescontoCF + c.Vl_OutrosDebitos;
        c.Vl_TotCreditos = c.Vl_Recebimentos + c.Vl_VendaCredito + c.Vl_OutrosCreditos;
        c.Vl_Diferenca = c.Vl_TotCreditos - c.Vl_TotDebitos + c.Vl_SobraSangria - c.Vl_FaltaSangria;
    });
}

// The shift's row by its key, its coupons through the shift's index: the
// unary plus keeps SQLite, which plans without statistics, from walking the
// company's whole history by the company's column.
db::Recordset DALCaixa::Rs_RecebimentosETroco(QString&)
{
    return abrirDesligada(
        "Rs_RecebimentosETroco",
        QStringLiteral("SELECT CupomFiscal.Cd_PessoaUsuaria, CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal,\r"
                       "       CupomFiscal.Dt_Emissao, CupomFiscal.Vl_TotalLiquido,\r"
                       "       SUM(Recebimento.Vl_Recebimento) AS SomaVl_Recebimento,\r"
                       "       Caixa.Cd_Funcionario, Caixa.No_Sequencial, Caixa.Dt_Abertura\r"
                       "FROM   CupomFiscal\r"
                       "       LEFT JOIN RecebimentoCupom\r"
                       "         ON CupomFiscal.Cd_PessoaUsuaria = RecebimentoCupom.Cd_PessoaUsuaria\r"
                       "        AND CupomFiscal.No_Impressora = RecebimentoCupom.No_Impressora\r"
                       "        AND CupomFiscal.No_CupomFiscal = RecebimentoCupom.No_CupomFiscal\r"
                       "        AND CupomFiscal.Dt_Emissao = RecebimentoCupom.Dt_Emissao\r"
                       "       LEFT JOIN Recebimento\r"
                       "         ON RecebimentoCupom.Cd_PessoaUsuaria = Recebimento.Cd_PessoaUsuaria\r"
                       "        AND RecebimentoCupom.No_Recebimento = Recebimento.No_Recebimento\r"
                       "       INNER JOIN Caixa ON CupomFiscal.Cd_Caixa = Caixa.Cd_Caixa\r"
                       "WHERE  +CupomFiscal.Cd_PessoaUsuaria = %1 AND Caixa.Cd_PessoaUsuaria = %1 AND Caixa.Cd_Caixa = %2\r"
                       "       AND CupomFiscal.Ic_Excluido = 0\r"
                       "GROUP BY CupomFiscal.Cd_PessoaUsuaria, CupomFiscal.No_Impressora, CupomFiscal.No_CupomFiscal,\r"
                       "       CupomFiscal.Dt_Emissao, CupomFiscal.Vl_TotalLiquido, Caixa.Cd_Funcionario,\r"
                       "       Caixa.No_Sequencial, Caixa.Dt_Abertura, CupomFiscal.Tp_Venda\r"
                       "HAVING (%3 <> %4\r"
                       "        OR SUM(Recebimento.Vl_Recebimento) IS NULL)\r"
                       "       AND CupomFiscal.Vl_TotalLiquido > 0 AND CupomFiscal.Tp_Venda BETWEEN 20 AND 29")
            .arg(ObVO().Cd_PessoaUsuaria)
            .arg(ObVO().Cd_Caixa)
            // At the money's four decimals: SQLite sums it in binary floating point.
            .arg(dialeto().round(QStringLiteral("SUM(Recebimento.Vl_Recebimento)"), 4),
                 dialeto().round(QStringLiteral("CupomFiscal.Vl_TotalLiquido"), 4)));
}

// Through the shift's index, as above.
db::Recordset DALCaixa::Rs_CuponsFiscais()
{
    return abrirDesligada("Rs_CuponsFiscais",
                          QStringLiteral("SELECT *\rFROM   CupomFiscal\r"
                                         "WHERE  +Cd_PessoaUsuaria = %1 AND Cd_Caixa = %2 AND Ic_Excluido = 0\r"
                                         "ORDER BY Dt_Emissao, Hr_Emissao")
                              .arg(ObVO().Cd_PessoaUsuaria)
                              .arg(ObVO().Cd_Caixa));
}

db::Recordset DALCaixa::Rs_VolumeCombustiveisVendidos()
{
    return abrirDesligada(
        "Rs_VolumeCombustiveisVendidos",
        QStringLiteral("SELECT A.Cd_PessoaUsuaria, A.Cd_Bomba, A.De_EnderecoLogicoBico, B.Nm_Produto,\r"
                       "       SUM(C.Qt_Litros) AS SomaDeQt_Litros, A.No_UltEncerrante, A.No_UltEncerranteAutomacao\r"
                       "FROM   Bomba A\r"
                       "       INNER JOIN Produto B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND A.Cd_Produto = B.Cd_Produto\r"
                       "       INNER JOIN Abastecimento C ON A.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria\r"
                       "        AND A.De_EnderecoLogicoBico = C.De_EnderecoLogicoBico\r"
                       "WHERE  A.Cd_PessoaUsuaria = %1\r"
                       "GROUP BY A.Cd_PessoaUsuaria, A.Cd_Bomba, A.De_EnderecoLogicoBico, B.Nm_Produto,\r"
                       "       A.No_UltEncerrante, A.No_UltEncerranteAutomacao\r"
                       "ORDER BY A.Cd_Bomba")
            .arg(ObVO().Cd_PessoaUsuaria));
}

Currency DALCaixa::ValorRecebimentosEmDinheiro()
{
    return somar("ValorRecebimentosEmDinheiro",
                 QStringLiteral("SELECT SUM(Vl_Recebimento)\rFROM   Recebimento\rWHERE  Cd_Caixa = %1 AND Cd_TipoRecebimento = 5")
                     .arg(ObVO().Cd_Caixa));
}

Currency DALCaixa::ValorOutrosRecebimentosEmDinheiro()
{
    return somar("ValorOutrosRecebimentosEmDinheiro",
                 QStringLiteral("SELECT SUM(Vl_Divergencia)\rFROM   DivergenciaCaixa\r"
                                "WHERE  Cd_Caixa = %1 AND Cd_TipoDivergenciaCaixa = 2")
                     .arg(ObVO().Cd_Caixa));
}

db::Recordset DALCaixa::linhasDoTurno(const char* membro, const QString& strConexao, const QString& selecao,
                                      const QString& juncoes)
{
    return protegido(membro, [&] {
        return ObVOSistema().CarregarRs(
            strConexao, QStringLiteral("SELECT ") + selecao + QStringLiteral("\rFROM   CupomFiscal\r") + juncoes
                            + QStringLiteral("WHERE  CupomFiscal.Cd_PessoaUsuaria = %1\r"
                                             "       And CupomFiscal.Cd_Caixa = %2")
                                  .arg(ObVO().Cd_PessoaUsuaria)
                                  .arg(ObVO().Cd_Caixa));
    });
}

db::Recordset DALCaixa::rsAbastecimento(const QString& strConexao)
{
    return linhasDoTurno("rsAbastecimento", strConexao, QStringLiteral("Abastecimento.*"),
                         juncaoDosItens
                             + QStringLiteral("       INNER JOIN Abastecimento On ItemCupomFiscal.Cd_PessoaUsuaria = "
                                              "Abastecimento.Cd_PessoaUsuaria\r"
                                              "                  And ItemCupomFiscal.Cd_Abastecimento = "
                                              "Abastecimento.Cd_Abastecimento\r"));
}

db::Recordset DALCaixa::rsPessoa(const QString& strConexao)
{
    return linhasDoTurno("rsPessoa", strConexao, QStringLiteral("Pessoa.*"),
                         QStringLiteral("       INNER JOIN Pessoa On CupomFiscal.Cd_Cliente = Pessoa.Cd_Pessoa\r"));
}

db::Recordset DALCaixa::rsCliente(const QString& strConexao)
{
    return linhasDoTurno("rsCliente", strConexao, QStringLiteral("Cliente.*,\r       Pessoa.*"),
                         QStringLiteral("       INNER JOIN Cliente On CupomFiscal.Cd_Cliente = Cliente.Cd_Cliente\r"
                                        "       INNER JOIN Pessoa On Pessoa.Cd_Pessoa = Cliente.Cd_Cliente\r"));
}

db::Recordset DALCaixa::rsVeiculo(const QString& strConexao)
{
    return linhasDoTurno("rsVeiculo", strConexao, QStringLiteral("Veiculo.*"),
                         QStringLiteral("       INNER JOIN Veiculo On CupomFiscal.Cd_Veiculo = Veiculo.Cd_Veiculo\r"));
}

db::Recordset DALCaixa::rsCardex(const QString& strConexao)
{
    return linhasDoTurno("rsCardex", strConexao, QStringLiteral("Cardex.*"),
                         juncaoDosItens
                             + QStringLiteral("       INNER JOIN Cardex On ItemCupomFiscal.Cd_PessoaUsuaria = "
                                              "Cardex.Cd_PessoaUsuaria\r"
                                              "                  And ItemCupomFiscal.Cd_LancamentoCardex = "
                                              "Cardex.Cd_LancamentoCardex\r"));
}

db::Recordset DALCaixa::rsCupomFiscal(const QString& strConexao)
{
    return linhasDoTurno("rsCupomFiscal", strConexao, QStringLiteral("CupomFiscal.*"), {});
}

db::Recordset DALCaixa::rsItemCupomFiscal(const QString& strConexao)
{
    return linhasDoTurno("rsItemCupomFiscal", strConexao, QStringLiteral("ItemCupomFiscal.*"), juncaoDosItens);
}

db::Recordset DALCaixa::rsRecebimento(const QString& strConexao)
{
    return linhasDoTurno("rsRecebimento", strConexao, QStringLiteral("Recebimento.*"),
                         juncaoDosVinculos
                             + QStringLiteral("       INNER JOIN Recebimento On Recebimento.Cd_PessoaUsuaria = "
                                              "RecebimentoCupom.Cd_PessoaUsuaria\r"
                                              "                  And Recebimento.No_Recebimento = "
                                              "RecebimentoCupom.No_Recebimento\r"));
}

db::Recordset DALCaixa::rsRecebimentoCupom(const QString& strConexao)
{
    return linhasDoTurno("rsRecebimentoCupom", strConexao, QStringLiteral("RecebimentoCupom.*"), juncaoDosVinculos);
}

TabelaDePreparo::Selecao DALCaixa::linhasDoResumo(const QString& numero, const QString& cabecalho,
                                                  const QString& cdItem, const QString& nmItem,
                                                  const QString& valores, const QString& origem) const
{
    return {numero,
            QStringLiteral("%1, %2, %3, SUBSTR(%4, 1, 80), %5")
                .arg(QString::number(ObVO().Cd_Caixa), cabecalho, cdItem, nmItem, valores),
            origem};
}

TabelaDePreparo::Selecao DALCaixa::linhasDoGrupo(int ordem, const QStringList& grupo, const QString& cdItem,
                                                 const QString& nmItem, const QString& valores,
                                                 const QString& origem, const QString& ordenacao) const
{
    return linhasDoResumo(TabelaDePreparo::numeracao(QString::number(ordem * 100000),
                                                     ordenacao.isEmpty() ? QString() : QStringLiteral("ORDER BY ") + ordenacao),
                          cabecalhoDe(dialeto(), grupo).join(QStringLiteral(", ")), cdItem, nmItem, valores, origem);
}

void DALCaixa::inserirNoResumo(const QList<TabelaDePreparo::Selecao>& selecoes, const QString& com)
{
    executar(TabelaDePreparo(resumo, dialeto(), ObVOSistema()).inserir(selecoes, com));
}

// The shift's live items read once for every line that sums them: one row
// per pump, point of sale, product and price, with the items' quantity,
// their values each rounded to the cent, and their values unrounded.
QString DALCaixa::itensDoTurno() const
{
    return QStringLiteral("WITH ItensDoTurno AS (\r"
                          "SELECT I.Cd_PessoaUsuaria, I.Cd_Bomba, I.Cd_PonVen, I.Cd_Produto, I.Vl_UnitVenda,\r"
                          "       SUM(I.Qt_Unidade) AS Qt_Unidade, SUM(%1) AS Vl_Arredondado,\r"
                          "       SUM(I.Qt_Unidade * I.Vl_UnitVenda) AS Vl_Itens\r"
                          "FROM   ItemCupomFiscal I INNER JOIN CupomFiscal C ON I.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria\r"
                          "         AND I.No_Impressora = C.No_Impressora AND I.No_CupomFiscal = C.No_CupomFiscal\r"
                          "         AND I.Dt_Emissao = C.Dt_Emissao\r"
                          "WHERE  C.Cd_Caixa = %2 AND C.Ic_Excluido = 0 AND I.Ic_Excluido = 0\r"
                          "GROUP BY I.Cd_PessoaUsuaria, I.Cd_Bomba, I.Cd_PonVen, I.Cd_Produto, I.Vl_UnitVenda)")
        .arg(dialeto().roundToEven(QStringLiteral("I.Qt_Unidade * I.Vl_UnitVenda"), 2))
        .arg(ObVO().Cd_Caixa);
}

// The thirteen lines of the result, debits and credits: the shift's items,
// receipts and credit sales each summed in one pass, beside the list of
// lines, each line picking its sum or the record's figure.
TabelaDePreparo::Selecao DALCaixa::totaisDoResumo() const
{
    const VOCaixa& c = ObVO();
    const QString caixa = QString::number(c.Cd_Caixa);
    const auto valor = [](Currency v) { return DALModulo::MoneyToSql(v, 2); };
    struct Linha {
        const QStringList& grupo;
        int cdItem;
        const char* nmItem;
        QString valor;
    };
    const Linha linhas[] = {
        {grupoResultado, 0, "DÉBITOS", valor(-(c.Vl_TotDebitos + c.Vl_FaltaSangria))},
        {grupoResultado, 0, "CRÉDITOS", valor(c.Vl_TotCreditos + c.Vl_SobraSangria)},
        {grupoDebitos, 1, "1 - VENDAS DE COMBUSTIVEIS", QStringLiteral("I.Vl_Combustiveis")},
        {grupoDebitos, 2, "2 - VENDAS DE PRODUTOS", QStringLiteral("I.Vl_Produtos")},
        {grupoDebitos, 3, "3 - VENDAS DE SERVIÇOS", QStringLiteral("I.Vl_Servicos")},
        {grupoDebitos, 4, "4 - CONTAS RECEBIDAS", QStringLiteral("R.Vl_ContasRecebidas")},
        {grupoDebitos, 5, "5 - SUPRIMENTOS", QStringLiteral("R.Vl_Suprimentos")},
        {grupoDebitos, 6, "6 - OUTROS DÉBITOS", valor(c.Vl_OutrosDebitos)},
        {grupoDebitos, 7, "7 - FALTA NAS SANGRIAS", valor(c.Vl_FaltaSangria)},
        {grupoCreditos, 7, "7 - RECEBIMENTOS", QStringLiteral("R.Vl_Recebimentos")},
        {grupoCreditos, 8, "8 - VENDAS A CRÉDITO", QStringLiteral("V.Vl_VendasACredito")},
        {grupoCreditos, 9, "9 - OUTROS CRÉDITOS", valor(c.Vl_OutrosCreditos)},
        {grupoCreditos, 10, "10 - SOBRA NAS SANGRIAS", valor(c.Vl_SobraSangria)},
    };
    QStringList lista;
    QStringList escolha;
    for (int n = 1; n <= 13; ++n) {
        const Linha& l = linhas[n - 1];
        const QStringList h = cabecalhoDe(dialeto(), l.grupo);
        lista << QStringLiteral("SELECT %1 AS No_Linha, %2 AS Label1, %3 AS Label2, %4 AS Label3, %5 AS Label4, "
                                "%6 AS Cd_Grupo, %7 AS Nm_Grupo, %8 AS Cd_Item, %9 AS Nm_Item")
                     .arg(QString::number(n), h[0], h[1], h[2], h[3], h[4], h[5], QString::number(l.cdItem),
                          dialeto().text(QString::fromUtf8(l.nmItem)));
        escolha << QStringLiteral("WHEN %1 THEN %2").arg(QString::number(n), l.valor);
    }
    const auto somaSe = [](const QString& condicao, const QString& expressao) {
        return QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN %2 END), 0)").arg(condicao, expressao);
    };
    const QString vendido = QStringLiteral("I.Vl_Arredondado");
    const QString itens =
        QStringLiteral("SELECT %1 AS Vl_Combustiveis, %2 AS Vl_Produtos, %3 AS Vl_Servicos\r"
                       "FROM   ItensDoTurno I INNER JOIN Produto P\r"
                       "         ON I.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria AND I.Cd_Produto = P.Cd_Produto")
            .arg(somaSe(QStringLiteral("P.No_Tipo = 1 AND P.Fl_VendBomba <> 0"), vendido),
                 somaSe(QStringLiteral("P.No_Tipo = 1 AND P.Fl_VendBomba = 0"), vendido),
                 somaSe(QStringLiteral("P.No_Tipo = 2"), vendido));
    const QString recebimentos =
        QStringLiteral("SELECT %1 AS Vl_ContasRecebidas, %2 AS Vl_Suprimentos, SUM(Vl_Recebimento) AS Vl_Recebimentos\r"
                       "FROM   Recebimento\rWHERE  Cd_Caixa = %3")
            .arg(somaSe(QStringLiteral("Tp_DocDebito = 10"), QStringLiteral("Vl_Recebimento")),
                 somaSe(QStringLiteral("Ic_Suprimento <> 0 AND Cd_PessoaUsuaria = %1").arg(c.Cd_PessoaUsuaria),
                        QStringLiteral("Vl_Recebimento")),
                 caixa);
    const QString vendasACredito =
        QStringLiteral("SELECT SUM(Vl_TotalLiquido) AS Vl_VendasACredito\rFROM   CupomFiscal\r"
                       "WHERE  Tp_Venda BETWEEN 10 AND 20 AND Cd_Caixa = %1 AND Ic_Excluido = 0")
            .arg(caixa);
    return linhasDoResumo(QStringLiteral("L.No_Linha * 100000 + 1"),
                          QStringLiteral("L.Label1, L.Label2, L.Label3, L.Label4, L.Cd_Grupo, L.Nm_Grupo"),
                          QStringLiteral("L.Cd_Item"), QStringLiteral("L.Nm_Item"),
                          QStringLiteral("NULL, NULL, CASE L.No_Linha %1 END").arg(escolha.join(u' ')),
                          QStringLiteral("FROM   (%1) I, (%2) R, (%3) V,\r       (%4) L")
                              .arg(itens, recebimentos, vendasACredito, lista.join(QStringLiteral("\r UNION ALL "))));
}

void DALCaixa::GerarDadosParaResumoDeCaixa()
{
    protegido("GerarDadosParaResumoDeCaixa", [&] {
        // One commit for the whole summary: a reader never meets half of it.
        TransacaoAberta transacao(ObVOSistema(), QStringLiteral("DALCaixa.GerarDadosParaResumoDeCaixa"));
        const QString caixa = QString::number(ObVO().Cd_Caixa);
        const DialetoSql& d = dialeto();
        executar(TabelaDePreparo(resumo, dialeto(), ObVOSistema()).limpar());

        // Every line summing the shift's items, in one statement over them.
        const QString itensComProduto = QStringLiteral(
            "FROM   ItensDoTurno I\r"
            "       INNER JOIN Produto P ON I.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria AND I.Cd_Produto = P.Cd_Produto\r");
        inserirNoResumo(
            {totaisDoResumo(),
             linhasDoGrupo(16, grupoCombustiveis, QStringLiteral("I.Cd_Bomba"),
                           QStringLiteral("%1 || ' - ' || RTRIM(P.Nm_Produto)").arg(d.toText(QStringLiteral("I.Cd_Bomba"))),
                           QStringLiteral("SUM(I.Qt_Unidade), I.Vl_UnitVenda, SUM(I.Vl_Arredondado)"),
                           itensComProduto
                               + QStringLiteral("       INNER JOIN Bomba B ON I.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria "
                                                "AND I.Cd_Bomba = B.Cd_Bomba\r"
                                                "GROUP BY I.Cd_Bomba, P.Nm_Produto, I.Vl_UnitVenda")),
             // Products (group 17) and services (18), each kind numbered on its own.
             linhasDoResumo(QStringLiteral("CASE P.No_Tipo WHEN 1 THEN 1700000 ELSE 1800000 END + ROW_NUMBER() OVER "
                                           "(PARTITION BY P.No_Tipo ORDER BY G.Nm_GrupoProduto, P.Nm_Produto)"),
                            cabecalhoPor(dialeto(), QStringLiteral("P.No_Tipo"), 1, grupoProdutos, grupoServicos),
                            QStringLiteral("1"),
                            QStringLiteral("RTRIM(G.Nm_GrupoProduto) || ' - ' || RTRIM(P.Nm_Produto) || ' - ' || %1")
                                .arg(d.toText(QStringLiteral("P.Cd_Produto"))),
                            // The unrounded values' sum is a double where the
                            // server has types; as such it would pull every
                            // value of the column to a double.
                            QStringLiteral("SUM(I.Qt_Unidade), I.Vl_UnitVenda, CAST(SUM(I.Vl_Itens) AS NUMERIC)"),
                            itensComProduto
                                + QStringLiteral("       INNER JOIN PonVen V ON I.Cd_PessoaUsuaria = V.Cd_PessoaUsuaria "
                                                 "AND I.Cd_PonVen = V.Cd_PonVen\r"
                                                 "       INNER JOIN GrupoProduto G ON P.Cd_GrupoProduto = G.Cd_GrupoProduto\r"
                                                 "WHERE  P.Fl_VendBomba = 0 AND P.No_Tipo IN (1, 2)\r"
                                                 "GROUP BY P.No_Tipo, G.Nm_GrupoProduto, P.Nm_Produto, P.Cd_Produto, "
                                                 "I.Vl_UnitVenda"))},
            itensDoTurno());

        inserirNoResumo({linhasDoGrupo(
            14, grupoEncerrantes, QStringLiteral("R.Cd_Bomba"),
            QStringLiteral("%1 || ' - ' || RTRIM(P.Nm_Produto) || ' - ' || %2")
                .arg(d.toText(QStringLiteral("R.Cd_Bomba")), d.toText(d.timeOfDay(QStringLiteral("R.Dt_RespBomba")))),
            QStringLiteral("R.No_EncerranteEletronicoFechamento, R.No_EncerranteEletronicoAbertura, R.Qt_Venda"),
            QStringLiteral("FROM   RespBomba R\r"
                           "       INNER JOIN Bomba B ON R.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria AND R.Cd_Bomba = B.Cd_Bomba\r"
                           "       INNER JOIN Produto P ON B.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria "
                           "AND B.Cd_Produto = P.Cd_Produto\r"
                           "WHERE  R.Cd_Caixa = %1")
                .arg(caixa),
            QStringLiteral("R.Cd_Bomba, R.Dt_RespBomba"))});
        // The fuelling's code stands padded to 30 characters, untrimmed.
        inserirNoResumo({linhasDoGrupo(
            15, grupoAfericoes, QStringLiteral("B.Cd_Bomba"),
            QStringLiteral("%1 || ' - ' || RTRIM(P.Nm_Produto) || ' - ' || SUBSTR(%2 || '%3', 1, 30)")
                .arg(d.toText(QStringLiteral("B.Cd_Bomba")), d.toText(QStringLiteral("A.Cd_Abastecimento")),
                     QString(30, u' ')),
            QStringLiteral("A.Qt_Litros, A.Vl_Preco, A.Vl_Total"),
            QStringLiteral("FROM   Abastecimento A\r"
                           "       INNER JOIN Bomba B ON A.Cd_PessoaUsuaria = B.Cd_PessoaUsuaria "
                           "AND A.De_EnderecoLogicoBico = B.De_EnderecoLogicoBico\r"
                           "       INNER JOIN Produto P ON B.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria "
                           "AND B.Cd_Produto = P.Cd_Produto\r"
                           "WHERE  A.Cd_Caixa = %1 AND A.Ic_Afericao <> 0")
                .arg(caixa))});
        inserirNoResumo({linhasDoGrupo(
            19, grupoContasRecebidas, QStringLiteral("1"),
            QStringLiteral("RTRIM(P.Nm_Pessoa) || ' - ' || %1 || ' - Conta:' || %2")
                .arg(d.toText(QStringLiteral("K.Cd_Pessoa")), d.toText(QStringLiteral("R.No_DocDebito"))),
            QStringLiteral("SUM(R.Vl_JurosRec), SUM(R.Vl_Amortizacao), SUM(R.Vl_Recebimento)"),
            QStringLiteral("FROM   Recebimento R\r"
                           "       INNER JOIN TipoRecebimento T ON R.Cd_TipoRecebimento = T.Cd_TipoRecebimento\r"
                           "       INNER JOIN ContaAReceber K ON R.Cd_PessoaUsuaria = K.Cd_PessoaUsuaria "
                           "AND R.No_DocDebito = K.Cd_ContaAReceber\r"
                           "       INNER JOIN Pessoa P ON K.Cd_Pessoa = P.Cd_Pessoa\r"
                           "WHERE  R.Cd_Caixa = %1 AND R.Tp_DocDebito = 10\r"
                           "GROUP BY R.No_DocDebito, P.Nm_Pessoa, K.Cd_Pessoa")
                .arg(caixa),
            QStringLiteral("R.No_DocDebito, P.Nm_Pessoa"))});
        // Other debits (group 20) and other credits (23) by the nature of
        // their type, each numbered on its own.
        const QString debito = QString::number(static_cast<int>(TipoLancamentoDebito));
        inserirNoResumo({linhasDoResumo(
            QStringLiteral("CASE B.No_NaturezaDivergencia WHEN %1 THEN 2000000 ELSE 2300000 END"
                           " + ROW_NUMBER() OVER (PARTITION BY B.No_NaturezaDivergencia)")
                .arg(debito),
            cabecalhoPor(dialeto(), QStringLiteral("B.No_NaturezaDivergencia"), TipoLancamentoDebito, grupoOutrosDebitos,
                         grupoOutrosCreditos),
            QStringLiteral("1"), QStringLiteral("RTRIM(B.Ds_DivergenciaCaixa) || ' - ' || RTRIM(A.Ds_Divergencia)"),
            QStringLiteral("0, 0, A.Vl_Divergencia"),
            QStringLiteral("FROM   DivergenciaCaixa A INNER JOIN TipoDivergenciaCaixa B\r"
                           "         ON A.Cd_TipoDivergenciaCaixa = B.Cd_TipoDivergenciaCaixa\r"
                           "WHERE  A.Cd_Caixa = %1 AND B.No_NaturezaDivergencia IN (%2, %3)")
                .arg(caixa, debito, QString::number(static_cast<int>(TipoLancamentoCredito))))});
        inserirNoResumo({linhasDoGrupo(
            21, grupoRecebimentos, QStringLiteral("1"),
            QStringLiteral("RTRIM(B.Nm_TipoRecebimento) || ' - ' || %1").arg(d.toText(QStringLiteral("A.No_Sangria"))),
            QStringLiteral("NULL, COUNT(*), SUM(A.Vl_Recebimento)"),
            QStringLiteral("FROM   Recebimento A INNER JOIN TipoRecebimento B\r"
                           "         ON A.Cd_TipoRecebimento = B.Cd_TipoRecebimento\r"
                           "WHERE  A.Cd_Caixa = %1\r"
                           "GROUP BY B.Nm_TipoRecebimento, A.No_Sangria")
                .arg(caixa),
            QStringLiteral("B.Nm_TipoRecebimento, A.No_Sangria"))});
        inserirNoResumo({linhasDoGrupo(
            22, grupoVendasACredito, QStringLiteral("1"),
            QStringLiteral("P.Nm_Pessoa || ' - ' || %1").arg(d.toText(QStringLiteral("C.No_CupomFiscal"))),
            QStringLiteral("C.Vl_Total, C.Vl_DesAcr, C.Vl_TotalLiquido"),
            QStringLiteral("FROM   CupomFiscal C\r"
                           "       LEFT JOIN Cliente K ON C.Cd_PessoaUsuaria = K.Cd_PessoaUsuaria "
                           "AND C.Cd_Cliente = K.Cd_Cliente\r"
                           "       LEFT JOIN Pessoa P ON K.Cd_Cliente = P.Cd_Pessoa\r"
                           "WHERE  C.Cd_Caixa = %1 AND C.Tp_Venda BETWEEN 10 AND 19 AND C.Ic_Excluido = 0")
                .arg(caixa),
            QStringLiteral("P.Nm_Pessoa, C.No_CupomFiscal"))});
        transacao.gravar();
    });
}
