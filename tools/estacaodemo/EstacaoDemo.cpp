#include "EstacaoDemo.h"

#include "ArquivoDeChavePrivada.h"
#include "AssinaturaEAD.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Caminhos.h"
#include "Connection.h"
#include "Currency.h"
#include "CriadorBanco.h"
#include "DialetoSql.h"
#include "Enumeracoes.h"
#include "Erro.h"
#include "EstacaoNoServidor.h"
#include "EstadoECF.h"
#include "FigurasDosEstados.h"
#include "GravacaoOndeFalta.h"
#include "ImpressoraDaPasta.h"
#include "MovimentoDoEscritorio.h"
#include "PastaDaEstacao.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "Relogio.h"
#include "Data.h"
#include "SimuladorCBC04.h"
#include "TransacaoAberta.h"
#include "UsoDaPasta.h"
#include "VOSistema.h"
#include "VOUsuario.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStringList>
#include <utility>

namespace {

const QString Rotulo = QStringLiteral("EstacaoDemo.preparar");
// The owner of the database's one transaction, which the rows' own joins.
const QString RotuloDoBanco = QStringLiteral("EstacaoDemo.gravarBanco");

// A user of the company, staff member `funcionario`, with every right.
QString usuarioComTodosOsDireitos(const DialetoSql& d, int32_t codigo, const QString& login, int32_t funcionario)
{
    VOUsuario usuario;
    usuario.setDs_Senha(EstacaoDemo::Senha);
    QStringList colunas{QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Usuario"),
                        QStringLiteral("Nm_Usuario"), QStringLiteral("Ds_CriptoSenha"),
                        QStringLiteral("Cd_Funcionario")};
    QStringList valores{QString::number(EstacaoDemo::Empresa), QString::number(codigo),
                        d.text(login), d.text(usuario.Ds_CriptoSenha), QString::number(funcionario)};
    for (const DescritorPropriedade& p : VOUsuario::Tabela().itens()) {
        if (QLatin1String(p.nome).startsWith(QLatin1String("Fl"))) {
            colunas << QLatin1String(p.nome);
            valores << QStringLiteral("'1'");
        }
    }
    return QStringLiteral("INSERT INTO Usuario (%1) VALUES (%2)").arg(colunas.join(QStringLiteral(", ")),
                                                                     valores.join(QStringLiteral(", ")));
}

// The litres its tank holds at the fuel book's start.
constexpr int LitrosNoTanque = 10000;

// A fuel sold at the box's price, starting with that stock at its average
// cost, its margin booked on its own account; of the fuels' group and
// nature, its ICMS charged earlier by substitution, PIS and COFINS taxed at
// the refinery: all the product screen asks before a save.
QString combustivel(int32_t produto, const char* nome, const char* custo, int32_t contaDaMargem, int estoque)
{
    return QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco, No_Tipo, Cd_Unidade, "
                          "Fl_VendBomba, No_SitTributaria, No_TribIcms, Ic_Ativo, Ic_PermitidoVenderFracaoDeUnidade, "
                          "Qt_EstoqueInicial, Qt_Estoque, Vl_CustoMedioInicial, Vl_CustoMedio, "
                          "Cd_ContaMargemContribuicao, Cd_GrupoProduto, Cd_Natureza, No_TribPIS, No_TribCofins) "
                          "VALUES (%1, %2, '%3', %4, 1, 'LT', 1, '060', 6, 1, 1, %9, %9, %5, %5, %6, %7, %8, 0, 0)")
        .arg(EstacaoDemo::Empresa)
        .arg(produto)
        .arg(QLatin1String(nome))
        .arg(DialetoSql::money(Currency::deUnidades(SimuladorCBC04::PrecoInicialEmMilesimos * 10)))
        .arg(QLatin1String(custo))
        .arg(contaDaMargem)
        .arg(EstacaoDemo::GrupoDosCombustiveis)
        .arg(EstacaoDemo::NaturezaDosCombustiveis)
        .arg(estoque);
}

// The fuels' group, and their nature: bought for resale and sold to the
// final consumer, inside the state and from outside it, and summed on an
// invoice of coupons the printer already issued.
QStringList classesDosCombustiveis()
{
    return {
        QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (%1, 'COMBUSTIVEIS')")
            .arg(EstacaoDemo::GrupoDosCombustiveis),
        QStringLiteral("INSERT INTO NaturezaProduto (Cd_Natureza, Nm_Natureza, Cd_CFOPCompraEstadual, "
                       "Cd_CFOPCompraInterestadual, Cd_CFOPVendaEstadual, Cd_CFOPVendaInterestadual, "
                       "Cd_CFOPNotaCupomEstadual, Cd_CFOPNotaCupomInterestadual) "
                       "VALUES (%1, 'REVENDA DE COMBUSTIVEIS', '1652', '2652', '5656', '6656', '5929', '6929')")
            .arg(EstacaoDemo::NaturezaDosCombustiveis),
    };
}

// The chart the day's result is booked on: the result (3) with its revenues
// (31: the fuels', the lubricants' and the shop's margins, interest,
// surcharges; no screen registers an account, and a product is saved and
// its day closed only with its margin account) and its costs (32:
// discounts, bad debts, fuel losses and gains), the company's accounts among
// them; bad debts are booked at the day's closing.
QStringList contabilidade(const DialetoSql& d)
{
    QStringList sql;
    const struct {
        int32_t conta;
        const char* niveis;
        const char* nome;
    } plano[] = {
        {3, "3, Null, Null", "RESULTADO"},
        {31, "3, 1, Null", "RECEITAS"},
        {EstacaoDemo::ContaDaMargem, "3, 1, 1", "MARGEM DE CONTRIBUIÇÃO GASOLINA"},
        {EstacaoDemo::ContaDaMargem + 1, "3, 1, 2", "MARGEM DE CONTRIBUIÇÃO ETANOL"},
        {313, "3, 1, 3", "JUROS RECEBIDOS"},
        {314, "3, 1, 4", "ACRÉSCIMOS NO FATURAMENTO"},
        {EstacaoDemo::ContaDaMargemDosLubrificantes, "3, 1, 5", "MARGEM DE CONTRIBUIÇÃO LUBRIFICANTES"},
        {EstacaoDemo::ContaDaMargemDaLoja, "3, 1, 6", "MARGEM DE CONTRIBUIÇÃO LOJA"},
        {32, "3, 2, Null", "CUSTOS E PERDAS"},
        {321, "3, 2, 1", "DESCONTOS NO FATURAMENTO"},
        {322, "3, 2, 2", "INADIMPLÊNCIA"},
        {323, "3, 2, 3", "PERDAS E SOBRAS DE COMBUSTÍVEIS"},
    };
    for (const auto& c : plano)
        sql << QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, Cd_Nivel2, "
                              "Cd_Nivel3, Nm_ContaContabil) VALUES (%1, %2, %3, %4)")
                   .arg(EstacaoDemo::Empresa)
                   .arg(c.conta)
                   .arg(QLatin1String(c.niveis), d.text(QString::fromUtf8(c.nome)));
    sql << QStringLiteral("UPDATE EmpresaUsuaria SET Cd_ContaContJurosRecebidos = 313, Cd_ContaContAcreFatura = 314, "
                          "Cd_ContaContDesFatura = 321, Cd_ContaContabilInadiplencia = 322, "
                          "Cd_ContaPerdaEvaporacao = 323, Ic_LancarInadiplenciaPerdidaNoFechamentoDiario = 1 "
                          "WHERE Cd_PessoaUsuaria = %1")
               .arg(EstacaoDemo::Empresa);
    return sql;
}

// The forecourt of the box simulator: its nozzles as pumps 1, 2, ... in its
// order, selling the first fuel but for the last nozzle, which sells the
// second, each at the box's price, released for each dispensing (so the
// cashier's first login asks for no shift change) and held by the
// attendant's shift of the forecourt's cash group, open from today (a
// dispensing is stored with the shift of its nozzle, which the office closes
// with the day's others); the automation of this computer, whose
// counter stands before the box's first record, 0.
QStringList pista(const DialetoSql& d, int litrosComprados)
{
    const QString computador = d.text(VOSistema::Nm_Computador());
    QStringList sql = classesDosCombustiveis();
    sql << QStringList{
        combustivel(EstacaoDemo::Combustivel, "GASOLINA", "4.8", EstacaoDemo::ContaDaMargem,
                    LitrosNoTanque - litrosComprados),
        combustivel(EstacaoDemo::SegundoCombustivel, "ETANOL", "4.2", EstacaoDemo::ContaDaMargem + 1, LitrosNoTanque),
        QStringLiteral("INSERT INTO TipoCaixa (Cd_TipoCaixa, Nm_TipoCaixa) VALUES (%1, 'PISTA')")
            .arg(EstacaoDemo::GrupoDeCaixa),
        QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, 'FRENTISTA')").arg(EstacaoDemo::Frentista),
        QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (%1, %2)")
            .arg(EstacaoDemo::Empresa)
            .arg(EstacaoDemo::Frentista),
        QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, Cd_TipoCaixa, Dt_Abertura, "
                       "Hr_Abertura, No_Sequencial, Cd_Situacao) VALUES (%1, %2, %3, %4, %5, '00:00:00', 1, %6)")
            .arg(EstacaoDemo::Empresa)
            .arg(EstacaoDemo::Turno)
            .arg(EstacaoDemo::Frentista)
            .arg(EstacaoDemo::GrupoDeCaixa)
            .arg(DialetoSql::date(Data::semHora(Relogio::atual().agora())))
            .arg(static_cast<int>(Cd_SituacaoAberto)),
        QStringLiteral("INSERT INTO AutomacaoBomba (Cd_PessoaUsuaria, No_CompativelPreset, No_ModoEncontrarQuantidade, "
                       "No_PortaAutomacao, Qt_AbastecimentosPerdidos, Qt_TempoVerificarAbastecimentosPerdidos, "
                       "No_ContadorAutomacaoBombas, Cd_ModeloAutomacaoBombas, Nm_ComputadorAutomacao, "
                       "Ic_GerarAbastecimentoDasDiferencasDeEncerrante) VALUES (%1, 0, 1, %2, 0, 60, 999, %3, %4, 0)")
            .arg(EstacaoDemo::Empresa)
            .arg(EstacaoDemo::PortaDaAutomacao)
            .arg(ModeloAutomacaoBombasCBC04)
            .arg(computador),
    };
    // One nozzle a pump: the coupon's closing text names pump and nozzle.
    // Each starts at the box's totaliser, where the fuel book opens.
    const SimuladorCBC04 caixa;
    int32_t bomba = 0;
    for (const QString& endereco : SimuladorCBC04::Bicos) {
        ++bomba;
        sql << QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, Ds_Bomba, Ds_Bico, De_EnderecoLogicoBico, "
                              "Cd_Produto, Cd_AltPreco, No_TipoControleResponsabilidade, Cd_Caixa, "
                              "Nm_ComputadorBaixaAutomatica, No_UltEncerrante) "
                              "VALUES (%1, %2, '%3', '1', '%4', %5, %6, %7, %8, %10, %9)")
                   .arg(EstacaoDemo::Empresa)
                   .arg(bomba)
                   .arg(bomba, 2, 10, QLatin1Char('0'))
                   .arg(endereco)
                   .arg(endereco == SimuladorCBC04::Bicos.last() ? EstacaoDemo::SegundoCombustivel
                                                                  : EstacaoDemo::Combustivel)
                   .arg(AcrescimoPercentualEnum)
                   .arg(ACadaAbastecimento)
                   .arg(EstacaoDemo::Turno)
                   .arg(caixa.encerrante(endereco) / 100.0, 0, 'f', 2)
                   .arg(computador);
    }
    return sql;
}

// The sale screen's point of sale and the settled sale without an invoice
// as the company's one sale condition; cash, taken with change, is the
// catalogue's receipt type.
QStringList venda()
{
    return {
        QStringLiteral("INSERT INTO PonVen (Cd_PessoaUsuaria, Cd_PonVen, Nm_PonVen) VALUES (%1, 1, 'PISTA')")
            .arg(EstacaoDemo::Empresa),
        QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda21 = 1, No_TipoTelaInicialDeVendas = 1"),
    };
}

// The page's receipt slots for the discharges into tank n delivered on
// `dia`, in the order of the invoices, as columns and values to insert;
// `litros` their sum.
void recebimentos(db::Connection& conexao, int n, const QString& dia, QString& colunas, QString& valores, double& litros)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT N.No_Nota, N.Dt_Emissao, D.Qt_UnidadeDescarga FROM Descarga D INNER JOIN NotaEntrada N "
                           "ON N.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND N.No_Entrada = D.No_Entrada WHERE "
                           "D.Cd_PessoaUsuaria = %1 AND D.No_Tanque = %2 AND N.Dt_Entrega = %3 ORDER BY N.No_Nota")
                .arg(EstacaoDemo::Empresa)
                .arg(n)
                .arg(dia),
            &conexao, db::adOpenStatic, db::adLockReadOnly);
    litros = 0;
    for (int slot = 1; !rs.Eof(); rs.MoveNext(), ++slot) {
        const double volume = rs.valor(QStringLiteral("Qt_UnidadeDescarga")).paraDouble();
        colunas += QStringLiteral(", No_NF%1, Dt_NF%1, No_TanqDes%1, Qt_VolumeRec%1").arg(slot);
        valores += QStringLiteral(", %1, %2, %3, %4")
                       .arg(rs.valor(QStringLiteral("No_Nota")).paraLong())
                       .arg(DialetoSql::date(rs.valor(QStringLiteral("Dt_Emissao")).paraData()))
                       .arg(n)
                       .arg(volume, 0, 'f', 3);
        litros += volume;
    }
}

// The fuel book's first page of tank n's fuel, whole as a generated page
// is, so that it adds up: the tank opening at what it held before the
// day's receipts, the receipts, the volume available, no sale, the book
// stock, and the tank closing there with no loss or gain. `colunas` and
// `valores` hold the nozzles' and the receipts' slots.
QString paginaDeAbertura(int32_t produto, int n, const QString& dia, const QString& colunas, const QString& valores,
                         double recebidos)
{
    return QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina, Ds_Precos, Nm_EstAbeTanq1, "
                          "Qt_EstAbeTanq1, Qt_TotEstAbertura, Qt_TotVolumeRec, Qt_VolumeDisp, Qt_VendaDia, "
                          "Qt_EstoqueEscritural, Nm_EstFecTanq1, Qt_EstFecTanq1, Qt_TotEstFechamento, "
                          "Qt_EstoqueFechamento, Qt_PerdasSobras, Vl_VendasDia, Vl_VendasAcuMes%1) VALUES (%2, %3, %4, 1, "
                          "'()', '%5', %6, %6, %7, %8, 0, %8, '%5', %8, %8, %8, 0, 0, 0%9)")
        .arg(colunas)
        .arg(EstacaoDemo::Empresa)
        .arg(produto)
        .arg(dia)
        .arg(n)
        .arg(LitrosNoTanque - recebidos, 0, 'f', 3)
        .arg(recebidos, 0, 'f', 3)
        .arg(LitrosNoTanque)
        .arg(valores);
}

// The fuel book's tolerance of a day's loss or gain, 1 % of the book
// stock: each day's page releases up to that much of what a tank's
// measure left pending, so a tank measured at a volume of its table
// closes there. An older station's own tolerance is kept.
QString toleranciaDoLivro()
{
    return QStringLiteral("UPDATE EmpresaUsuaria SET Tx_MaxPerdaSobra = 1 WHERE Cd_PessoaUsuaria = %1 AND "
                          "COALESCE(Tx_MaxPerdaSobra, 0) = 0")
        .arg(EstacaoDemo::Empresa);
}

// The fuel book's start, which no screen makes (the stock each day's
// closing keeps, none yet): for the n-th fuel (by code)
// pipe system n with tank n (15,000 l, strapping volumes every 50 l) and the
// fuel's nozzles on it; for yesterday, the company's last closed day, an
// opening page closing 10,000 l in tank n with the nozzles' totalisers and
// the receipts of the day's discharges into it, and the pipe system's stock
// row of 10,000 l with those receipts; the book's tolerance.
QStringList livroDeCombustivel(db::Connection& conexao)
{
    const QString dia = DialetoSql::date(Data::semHora(Relogio::atual().agora()).addDays(-1));
    QStringList sql{QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(dia), toleranciaDoLivro()};
    db::Recordset combustiveis;
    combustiveis.Open(QStringLiteral("SELECT Cd_Produto FROM Produto WHERE Cd_PessoaUsuaria = %1 AND Cd_Produto IN "
                                     "(%2, %3) ORDER BY Cd_Produto")
                          .arg(EstacaoDemo::Empresa)
                          .arg(EstacaoDemo::Combustivel)
                          .arg(EstacaoDemo::SegundoCombustivel),
                      &conexao, db::adOpenStatic, db::adLockReadOnly);
    for (int n = 1; !combustiveis.Eof(); combustiveis.MoveNext(), ++n) {
        const int32_t produto = combustiveis.valor(QStringLiteral("Cd_Produto")).paraLong();
        sql << QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto, Qt_Diferenca, "
                              "Qt_Estoque) VALUES (%1, %2, %3, 0, Null)")
                   .arg(EstacaoDemo::Empresa)
                   .arg(n)
                   .arg(produto)
            << QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_SisTubulacao, Cd_Produto, "
                              "Tp_MedidaTanque, Qt_Capacidade, Qt_Estoque) VALUES (%1, %2, %2, %3, %2, 15000, Null)")
                   .arg(EstacaoDemo::Empresa)
                   .arg(n)
                   .arg(produto);
        for (int centimetros = 0; centimetros <= 300; ++centimetros)
            sql << QStringLiteral("INSERT INTO MedidaTanque (Tp_MedidaTanque, Qt_Centimetros, Qt_Litros) VALUES (%1, %2, %3)")
                       .arg(n)
                       .arg(centimetros)
                       .arg(centimetros * 50);
        sql << QStringLiteral("UPDATE Bomba SET Cd_SisTubulacao = %1 WHERE Cd_PessoaUsuaria = %2 AND Cd_Produto = %3")
                   .arg(n)
                   .arg(EstacaoDemo::Empresa)
                   .arg(produto);
        QString colunas, valores;
        db::Recordset bicos;
        bicos.Open(QStringLiteral("SELECT Cd_Bomba, No_UltEncerrante FROM Bomba WHERE Cd_PessoaUsuaria = %1 AND "
                                  "Cd_Produto = %2 ORDER BY Cd_Bomba")
                       .arg(EstacaoDemo::Empresa)
                       .arg(produto),
                   &conexao, db::adOpenStatic, db::adLockReadOnly);
        for (int linha = 1; linha <= 10 && !bicos.Eof(); ++linha, bicos.MoveNext()) {
            const Variant encerrante = bicos.valor(QStringLiteral("No_UltEncerrante"));
            colunas += QStringLiteral(", No_Bico%1, No_EncAbe%1, No_EncFec%1, No_Tanque%1, Qt_Afericoes%1, Qt_Venda%1")
                           .arg(linha);
            valores += QStringLiteral(", %1, %2, %2, '%3', 0, 0")
                           .arg(bicos.valor(QStringLiteral("Cd_Bomba")).paraLong())
                           .arg(encerrante.ehNull() ? 0.0 : encerrante.paraDouble(), 0, 'f', 3)
                           .arg(n);
        }
        double recebidos = 0;
        recebimentos(conexao, n, dia, colunas, valores, recebidos);
        sql << paginaDeAbertura(produto, n, dia, colunas, valores, recebidos)
            << QStringLiteral("INSERT INTO EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, Cd_SisTubulacao, Cd_Produto, "
                              "Qt_EstoqueAnt, Qt_Entradas, Qt_Sobras, Qt_Saidas, Qt_Perdas, Qt_Estoque, Fl_CalcFecDiario) "
                              "VALUES (%1, %2, %3, %4, %5, %6, 0, 0, 0, 10000, 0)")
                   .arg(EstacaoDemo::Empresa)
                   .arg(dia)
                   .arg(n)
                   .arg(produto)
                   .arg(LitrosNoTanque - recebidos, 0, 'f', 3)
                   .arg(recebidos, 0, 'f', 3);
    }
    return sql;
}

// The CFOP codes the station's invoices and expenses use, its invoice types
// (the billing type among them) and the series they name.
QStringList notasFiscais()
{
    return {
        QStringLiteral("INSERT INTO CFOP (Cd_Cfop, Ds_Cfop) VALUES "
                       "(1652, 'Compra de combustível ou lubrificante para comercialização'), "
                       "(2652, 'Compra de combustível ou lubrificante para comercialização'), "
                       "(5102, 'Venda de mercadoria adquirida de terceiros'), "
                       "(5656, 'Venda de combustível ou lubrificante a consumidor final'), "
                       "(5929, 'Nota fiscal de operação também registrada em ECF'), "
                       "(6102, 'Venda de mercadoria adquirida de terceiros'), "
                       "(6656, 'Venda de combustível ou lubrificante a consumidor final'), "
                       "(6929, 'Nota fiscal de operação também registrada em ECF')"),
        QStringLiteral("INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF, Cd_Modelo, Ds_Serie, Cd_SubSerie, Tp_Emissao, "
                       "Tp_Numeracao, Ic_PermitirVenda, Ic_PermitirOutrasSaidas, Ic_PermitirCompra, "
                       "Ic_PermitirDevolucoes, Ic_ObrigatorioDigPessoa, Ic_Utilizado, No_LayOutNF) VALUES "
                       "(%1, 'NOTA FISCAL DE VENDA', 1, '1', 0, 2, 2, 1, 1, 0, 1, 1, 0, 1), "
                       "(%2, 'NOTA FISCAL DE ENTRADA', 1, '1', 0, 1, 1, 0, 0, 1, 1, 1, 0, NULL)")
            .arg(EstacaoDemo::TipoNFDeVenda)
            .arg(EstacaoDemo::TipoNFDeEntrada),
        QStringLiteral("INSERT INTO SerieNF (Cd_PessoaUsuaria, Cd_Serie, Tp_Emissao, Tp_Numeracao, Ic_PermitirVenda, "
                       "Ic_PermitirOutrasSaidas, Ic_PermitirCompra, Ic_PermitirDevolucoes, Ic_ObrigatorioDigPessoa, "
                       "Ic_Utilizado) VALUES (%1, 1, 2, 2, 1, 1, 1, 1, 1, 0)")
            .arg(EstacaoDemo::Empresa),
        // No screen sets the slip's print type; stored Null it reads as the pre-printed form too.
        QStringLiteral("UPDATE EmpresaUsuaria SET Cd_TipoNfFaturamento = %1, No_TipoImpressaoBoleta = %2 WHERE "
                       "Cd_PessoaUsuaria = %3")
            .arg(EstacaoDemo::TipoNFDeVenda)
            .arg(TipoImpressaoBoletaPreImpressa)
            .arg(EstacaoDemo::Empresa),
    };
}

// The registers an address is typed from (a state, its capital, a district
// and a street of a type there) and the bank a slip's typed line names.
QStringList cadastros()
{
    return {
        QStringLiteral("INSERT INTO UF (Cd_UF, Nm_UF, Ds_SiglaUF) VALUES (%1, 'SAO PAULO', 'SP')").arg(EstacaoDemo::Estado),
        QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Cd_UF, Nm_Cidade) VALUES (%1, %2, 'SAO PAULO')")
            .arg(EstacaoDemo::Cidade)
            .arg(EstacaoDemo::Estado),
        QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (%1, %2, 'CENTRO')")
            .arg(EstacaoDemo::Bairro)
            .arg(EstacaoDemo::Cidade),
        // A printed address begins with the type's abbreviation: "R.DAS FLORES".
        QStringLiteral("INSERT INTO TipoLogradouro (Cd_TipoLogradouro, Nm_TipoLogradouro, Ds_AbreviadoTipoLogradouro) "
                       "VALUES (%1, 'RUA', 'R')")
            .arg(EstacaoDemo::TipoDeLogradouro),
        QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro, "
                       "Cd_TituloEPatente) VALUES (%1, %2, %3, 'DAS FLORES', 0)")
            .arg(EstacaoDemo::Logradouro)
            .arg(EstacaoDemo::Cidade)
            .arg(EstacaoDemo::TipoDeLogradouro),
        QStringLiteral("INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (237, 'BRADESCO')"),
    };
}

// A supplier of fuel with his address there: what the supplier and purchase
// screens find.
QStringList fornecedor()
{
    return {
        QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_IEstRg, Cd_Logradouro, "
                       "Cd_Bairro) VALUES (%1, 'DISTRIBUIDORA DEMONSTRAÇÃO', 2, '11.222.333/0001-81', 'ISENTO', %2, %3)")
            .arg(EstacaoDemo::Fornecedor)
            .arg(EstacaoDemo::Logradouro)
            .arg(EstacaoDemo::Bairro),
        QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor, Cd_UF, Cd_Cidade) VALUES (%1, %2, %3, %4)")
            .arg(EstacaoDemo::Empresa)
            .arg(EstacaoDemo::Fornecedor)
            .arg(EstacaoDemo::Estado)
            .arg(EstacaoDemo::Cidade),
    };
}

// The company's names, documents and address, on the registers' street and
// district, so that the fiscal files name it whole. An older station's
// company that holds a document of its own is left as it is.
QStringList empresa(const DialetoSql& d)
{
    const QString semDocumento =
        QStringLiteral("Cd_Pessoa = %1 AND COALESCE(Cd_CgcCpf, '') = ''").arg(EstacaoDemo::Empresa);
    return {
        // Before the person's document, which its condition reads.
        QStringLiteral("UPDATE EmpresaUsuaria SET Cd_UF = %1 WHERE Cd_PessoaUsuaria = %2 AND EXISTS (SELECT 1 FROM "
                       "Pessoa WHERE %3)")
            .arg(EstacaoDemo::Estado)
            .arg(EstacaoDemo::Empresa)
            .arg(semDocumento),
        QStringLiteral("UPDATE Pessoa SET Nm_Pessoa = 'POSTO VEXO DEMONSTRAÇÃO', Nm_Fantasia = 'POSTO VEXO', "
                       "No_TipoPessoa = %1, Cd_CgcCpf = %2, Cd_IEstRg = %3, Cd_Logradouro = %4, No_Imovel = %5, "
                       "Cd_Bairro = %6, Cd_Ep = %7 WHERE %8")
            .arg(static_cast<int>(Tp_PessoaJuridica))
            .arg(d.text(EstacaoDemo::CnpjDaEmpresa), d.text(EstacaoDemo::InscricaoDaEmpresa))
            .arg(EstacaoDemo::Logradouro)
            .arg(EstacaoDemo::NumeroDaEmpresa)
            .arg(EstacaoDemo::Bairro)
            .arg(d.text(EstacaoDemo::CepDaEmpresa), semDocumento),
    };
}

// The lubricant the credit customer's coupons sell, of the fuels' nature,
// its margin on the lubricants' account, and the company selling on credit
// by requisition.
QStringList lubrificante()
{
    return {
        QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (%1, 'LUBRIFICANTES')")
            .arg(EstacaoDemo::GrupoDosLubrificantes),
        QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco, No_Tipo, Cd_Unidade, "
                       "Fl_VendBomba, No_SitTributaria, No_TribIcms, Ic_Ativo, Ic_PermitidoVenderFracaoDeUnidade, "
                       "Qt_EstoqueInicial, Qt_Estoque, Vl_CustoMedioInicial, Vl_CustoMedio, Cd_GrupoProduto, "
                       "Cd_Natureza, No_TribPIS, No_TribCofins, Cd_ContaMargemContribuicao) VALUES (%1, %2, "
                       "'ÓLEO LUBRIFICANTE 1L', %3, 1, 'UN', 0, '060', 6, 1, 0, %4, %4, 15, 15, %5, %6, 0, 0, %7)")
            .arg(EstacaoDemo::Empresa)
            .arg(EstacaoDemo::Lubrificante)
            .arg(EstacaoDemo::PrecoDoLubrificante)
            .arg(EstacaoDemo::EstoqueDoLubrificante)
            .arg(EstacaoDemo::GrupoDosLubrificantes)
            .arg(EstacaoDemo::NaturezaDosCombustiveis)
            .arg(EstacaoDemo::ContaDaMargemDosLubrificantes),
        QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda13 = 1 WHERE Cd_PessoaUsuaria = %1").arg(EstacaoDemo::Empresa),
    };
}

// The software printer identifies itself by texts of its own (its state's
// first values), which the catalogue holds under no code: the station
// gives them the code it reports, 03 05 02 (a BEMATECH model's), so that
// the fiscal day's files are named after it.
QString identificacaoDaImpressora(const DialetoSql& d)
{
    const EstadoECF simulador;
    return QStringLiteral("UPDATE IdentificacaoECF SET Ds_TipoECF = %1, Ds_MarcaECF = %2, Ds_ModeloECF = %3, "
                          "Ds_VersaoSoftwareBasicoECF = %4 WHERE Cd_MarcaECF = 3 AND Cd_Modelo = 5 AND Cd_Versao = 2")
        .arg(d.text(simulador.tipo), d.text(simulador.marca), d.text(simulador.modelo),
             d.text(simulador.firmware));
}

// The company's ISS rate, the one of the software printer's service slot
// (its hundredths, "0500" for 5 %), so that a service sells at its rate and
// the day's map finds that slot; a rate an older station's manager set
// stays.
QString aliquotaDeIss()
{
    Currency taxa;
    for (const AliquotaECF& aliquota : EstadoECF::deFabrica().dia.aliquotas)
        if (aliquota.iss)
            taxa = Currency::deUnidades(aliquota.valor.toLongLong() * (Currency::Escala / 100));
    return QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Iss = %1 WHERE Cd_PessoaUsuaria = %2 AND Tx_Iss IS NULL")
        .arg(DialetoSql::money(taxa))
        .arg(EstacaoDemo::Empresa);
}

// The software printer, unless the station already holds that printer;
// the folder's printer programmed for it, as a technician's intervention
// programs a real printer: its tape, its answers and the records made from
// them carry the company's codes (an older station's own).
void incluirImpressora(BOSistema& sistema)
{
    VOSistema& vo = sistema.ObVO();
    db::Recordset registrada;
    registrada.Open(QStringLiteral("SELECT COUNT(*) FROM ECF WHERE Cd_PessoaUsuaria = %1 AND No_Impressora = %2")
                        .arg(EstacaoDemo::Empresa)
                        .arg(EstacaoDemo::Impressora),
                    &vo.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    const bool jaRegistrada = registrada.Fields(0).Value().paraLong() > 0;
    registrada.Close();
    if (jaRegistrada)
        return;
    ImpressoraDaPasta::incluir(sistema, EstacaoDemo::Impressora, ImpressoraDaPasta::SerieDeFabrica);
    ImpressoraDaPasta::programarCodigos(sistema);
}

// The company's activity and its manager, with every right.
QStringList gerencia(const DialetoSql& d)
{
    return {
        QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                       "Ic_VendeCombustiveis) VALUES ('4731', 'Comércio varejista de combustíveis', 1)"),
        QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = '4731'"),
        QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, %2)")
            .arg(EstacaoDemo::Gerente)
            .arg(d.text(EstacaoDemo::NomeDoGerente)),
        QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (%1, %2)")
            .arg(EstacaoDemo::Empresa)
            .arg(EstacaoDemo::Gerente),
        // Raised, never lowered: a station may already hold later people.
        QStringLiteral("UPDATE SequenciadorGeral SET No_Sequencial = %1 WHERE Nm_Atributo = 'Cd_Pessoa' AND "
                       "No_Sequencial < %1")
            .arg(EstacaoDemo::Fornecedor + 1),
        // The stock ledger's next entry, which the fiscal menu's stock file
        // reads before anything was sold, as the sequencer's first.
        QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) SELECT 'Cd_LancamentoCardex', 1 "
                       "WHERE NOT EXISTS (SELECT 1 FROM SequenciadorGeral WHERE Nm_Atributo = 'Cd_LancamentoCardex')"),
        usuarioComTodosOsDireitos(d, EstacaoDemo::UsuarioDoGerente, EstacaoDemo::LoginDoGerente, EstacaoDemo::Gerente),
    };
}

// The cashier, with every right.
QStringList caixa(const DialetoSql& d)
{
    return {
        QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (2, 'OPERADOR DE CAIXA')"),
        QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, 2)"),
        usuarioComTodosOsDireitos(d, EstacaoDemo::Usuario, EstacaoDemo::Login, EstacaoDemo::Caixa),
    };
}

// The station's rows in one transaction, each statement through `executar`.
void gravarPosto(BOSistema& sistema, EstacaoDemo::Movimento movimento,
                 const std::function<void(const QString&)>& executar)
{
    const bool doEscritorio = movimento == EstacaoDemo::Movimento::DoEscritorio;
    const bool vazia = movimento == EstacaoDemo::Movimento::EstacaoVazia;
    VOSistema& vo = sistema.ObVO();
    db::Connection& conexao = vo.ConnectionDb();
    vo.IniciarTransacao(Rotulo);
    const DialetoSql& d = DialetoSql::de(conexao.motor());
    const auto doPosto = [vazia](const QStringList& sql) { return vazia ? QStringList() : sql; };
    for (const QString& sql : gerencia(d) + doPosto(caixa(d)) + contabilidade(d)
                                  + doPosto(pista(d, doEscritorio ? EstacaoDemo::LitrosComprados : 0)) + venda()
                                  + notasFiscais() + cadastros() + doPosto(fornecedor()) + empresa(d)
                                  + (doEscritorio ? lubrificante() : QStringList())
                                  + QStringList{identificacaoDaImpressora(d), aliquotaDeIss()})
        executar(sql);
    incluirImpressora(sistema);
    if (doEscritorio) {
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
        sistema.ObBOEmpresaUsuaria().Consultar(false);
        MovimentoDoEscritorio(sistema, Data::semHora(Relogio::atual().agora()).date().addDays(-1)).gravar();
    }
    for (const QString& sql : livroDeCombustivel(conexao))
        executar(sql);
    vo.GravarTransacao(Rotulo);
}

// The catalogue's tables and the station's rows on the database the
// settings name, then the caller's own rows, all in one transaction: a
// failure or a kill at any moment leaves none of them.
void gravarBanco(BOSistema& sistema, EstacaoDemo::Movimento movimento, const EstacaoDemo::Tambem& tambem = {})
{
    // The one place a station's embedded database is made.
    if (sistema.ObVO().Cd_BD == BancoDadosAcess1997)
        db::Connection::criarBancoSQLite(sistema.ObVO().ServidorBd);
    sistema.AbrirConexao(Rotulo);
    db::Connection& conexao = sistema.ObVO().ConnectionDb();
    TransacaoAberta transacao(sistema.ObVO(), RotuloDoBanco);
    CriadorBanco().criar(conexao);
    PontoDeParada::aqui("EstacaoDemo.tabelasCriadas");
    gravarPosto(sistema, movimento, [&](const QString& sql) { conexao.Execute(sql); });
    if (tambem)
        tambem(conexao);
    PontoDeParada::aqui("EstacaoDemo.antesDeGravar");
    transacao.gravar();
    sistema.FecharConexao(Rotulo);
}

// The registers the month sells through: a row an older station holds
// under the same key is brought to the station's figures.
const QStringList RegistrosDaPista = {QStringLiteral("Usuario"), QStringLiteral("Produto"),
                                      QStringLiteral("SisTubulacao"), QStringLiteral("Tanque"),
                                      QStringLiteral("Bomba")};

// Whether the folder holds no settings and no database.
bool pastaSemEstacao()
{
    const QDir programa(Caminhos::pastaPrograma());
    return !QFile::exists(programa.filePath(QStringLiteral("Vexo.ini")))
           && !QFile::exists(programa.filePath(QStringLiteral("Vexo.db")));
}

// The settings pointed at the program folder's database or the one `banco`
// names.
void apontarPrograma(BOSistema& sistema, const EstacaoDemo::Banco& banco)
{
    const QString programa = Caminhos::pastaPrograma();
    VOSistema& vo = sistema.ObVO();
    vo.ServidorBdPadrao = QDir(programa).filePath(QStringLiteral("Vexo.db"));
    vo.ServidorBd = vo.ServidorBdPadrao;
    vo.Ds_PathArquivos = QDir(programa).filePath(QStringLiteral("compartilhado"));
    vo.Cd_PessoaUsuaria = EstacaoDemo::Empresa;
    vo.No_Ecf = EstacaoDemo::Impressora;
    // The default invoice form places its fields for 20 characters an inch,
    // 6-point Liberation Mono's; the slip's payer lines are 3 mm apart,
    // room for 7 points. The printer is the default one.
    vo.Nm_FonteImpressoraNF = vo.Nm_FonteImpressoraBoleta = QStringLiteral("Liberation Mono");
    vo.Qt_TamanhoFonteImpressoraNF = 6;
    vo.Qt_TamanhoFonteImpressoraBoleta = 7;
    // Last: it may name this folder's own printer of the station too.
    if (banco)
        banco(vo);
}

// The shared folder with the states' figures, the settings and the
// station's signing key `chave` (none when empty), readable by this user
// only.
void gravarPrograma(BOSistema& sistema, const QByteArray& chave)
{
    const VOSistema& vo = sistema.ObVO();
    QDir().mkpath(vo.Ds_PathArquivos);
    if (!FigurasDosEstados::desenhar(vo.Ds_PathArquivos))
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("As figuras dos estados não puderam ser gravadas"), Rotulo);
    sistema.Salvar();
    PontoDeParada::aqui("EstacaoDemo.configuracoesGravadas");
    if (!chave.isEmpty() && !AssinaturaEAD::instalarChave(Caminhos::pastaPrograma(), chave))
        throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("A chave EAD da estação não pôde ser gravada"), Rotulo);
}

// A folder whose printer still answers the factory's codes (one an earlier
// build left, made by its first program) given the station's before its
// next document, a printer of its own on a server; on a server under the
// preparations' lock, so two computers never take one number. A code the
// company lacks is told to `avisar`.
void programarImpressoraDeFabrica(const std::function<void(const QString&)>& avisar)
{
    bool deFabrica = false;
    try {
        deFabrica = ImpressoraDaPasta::comCodigosDeFabrica();
    } catch (const Erro&) {
        // A printer this user cannot lock or read is the program's to tell.
    }
    if (!deFabrica)
        return;
    BOSistema sistema;
    sistema.Consultar(false);
    VOSistema& vo = sistema.ObVO();
    vo.ServidorBd = vo.ServidorBdPadrao;
    const bool noServidor = vo.Cd_BD == BancoDadosSqlServer2000;
    try {
        sistema.AbrirConexao(Rotulo);
    } catch (const Erro&) {
        // The program started next tells why its database does not open;
        // the run after that programs the printer.
        return;
    }
    const auto fim = qScopeGuard([&] { sistema.FecharConexao(Rotulo); });
    db::Connection& conexao = vo.ConnectionDb();
    const QString bloqueio = QStringLiteral("SELECT 1 FROM (SELECT pg_catalog.pg_advisory_%1(%2)) AS bloqueio");
    if (noServidor)
        conexao.Execute(bloqueio.arg(QStringLiteral("lock")).arg(EstacaoNoServidor::ChaveDoBloqueio));
    // Never left held on a session the reserve keeps.
    const auto desbloqueio = qScopeGuard([&] {
        try {
            if (noServidor)
                conexao.Execute(bloqueio.arg(QStringLiteral("unlock")).arg(EstacaoNoServidor::ChaveDoBloqueio));
        } catch (...) {
        }
    });
    const ImpressoraDaPasta::Registro registro = ImpressoraDaPasta::registrar(
        sistema, noServidor ? ImpressoraDaPasta::Pasta::ApontadaParaEla : ImpressoraDaPasta::Pasta::DaEstacaoEmbutida);
    if (vo.No_Ecf != registro.numero) {
        vo.No_Ecf = registro.numero;
        sistema.Salvar();
    }
    if (const QString aviso = ImpressoraDaPasta::semCodigos(registro); !aviso.isEmpty() && avisar)
        avisar(aviso);
}

// Before the station and its settings: a program of another user, who may
// only read the folder, could not make the claim's file. One another user
// owns and left unreadable is told by each program that cannot take it.
void deixarUso(const QString& programa)
{
    if (!UsoDaPasta::deixar(programa) && !QFile::exists(UsoDaPasta::arquivo(programa)))
        throw Erro(ErroNumero::RegraDeNegocio,
                   QStringLiteral("O arquivo %1, que os programas da pasta seguram enquanto rodam, não pôde ser criado")
                       .arg(UsoDaPasta::arquivo(programa)),
                   Rotulo);
}

// The station's database, then the folder's settings and key: the folder's
// own embedded database is made under a name of its own and given the
// station's last, so that a stop at any moment leaves either a whole
// station or what the next run knows to discard.
void prepararPasta(BOSistema& sistema, const PastaDaEstacao& pasta, EstacaoDemo::Movimento movimento)
{
    VOSistema& vo = sistema.ObVO();
    const bool naPasta = vo.Cd_BD == BancoDadosAcess1997 && vo.ServidorBd == pasta.banco();
    if (naPasta)
        vo.ServidorBd = pasta.emPreparo();
    gravarBanco(sistema, movimento);
    if (naPasta) {
        vo.ServidorBd = pasta.banco();
        pasta.fecharEmPreparo();
    }
    PontoDeParada::aqui("EstacaoDemo.bancoGravado");
    gravarPrograma(sistema, ArquivoDeChavePrivada::gerarRSA(1024));
    PontoDeParada::aqui("EstacaoDemo.chaveGravada");
    if (naPasta) {
        pasta.concluir();
        pasta.conferir(EstacaoDemo::LoginDoGerente);
    }
}

}  // namespace

void EstacaoDemo::iniciarLivroEm(db::Connection& conexao, const QDate& dia)
{
    const QString novo = DialetoSql::date(Data::civil(dia));
    const QString atual = QStringLiteral("(SELECT Dt_UltimoFechamento FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = %1)")
                              .arg(Empresa);
    for (const auto& [tabela, coluna] : {std::pair{"Lmc", "Dt_Lmc"}, std::pair{"EstoqueSisTubulacao", "Dt_Estoque"}})
        conexao.Execute(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE Cd_PessoaUsuaria = %4 AND %2 = %5")
                            .arg(QLatin1String(tabela), QLatin1String(coluna), novo)
                            .arg(Empresa)
                            .arg(atual));
    conexao.Execute(
        QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1 WHERE Cd_PessoaUsuaria = %2").arg(novo).arg(Empresa));
    conexao.Execute(QStringLiteral("UPDATE Caixa SET Dt_Abertura = %1 WHERE Cd_PessoaUsuaria = %2 AND Cd_Caixa = %3")
                        .arg(DialetoSql::date(Data::civil(dia.addDays(1))))
                        .arg(Empresa)
                        .arg(Turno));
}

EstacaoDemo::Preparo EstacaoDemo::preparar(const Banco& banco, Movimento movimento,
                                           const std::function<void()>& aoEsperar,
                                           const std::function<void(const QString&)>& aoAvisar)
{
    const QString programa = Caminhos::pastaPrograma();
    PastaDaEstacao pasta(programa);
    pasta.travar(aoEsperar);
    PontoDeParada::aqui("EstacaoDemo.pastaTravada");
    const PastaDaEstacao::Estado estado = pasta.estado();
    // Beside a station, the file a preparation is made under is a stopped
    // one's: this one holds the folder.
    const bool comSobra = estado != PastaDaEstacao::Estado::Interrompida && pasta.temSobra();
    if (comSobra)
        pasta.descartarSobra();
    if (estado == PastaDaEstacao::Estado::Preparada) {
        // An earlier build's claim file, readable by its owner alone.
        UsoDaPasta::deixar(programa);
        programarImpressoraDeFabrica(aoAvisar);
        return comSobra ? Preparo::JaPreparadaSemASobra : Preparo::JaPreparada;
    }
    BOSistema sistema;
    // The settings name the database the folder holds.
    apontarPrograma(sistema, estado == PastaDaEstacao::Estado::SoOBanco ? Banco() : banco);
    if (estado == PastaDaEstacao::Estado::SoOBanco) {
        deixarUso(programa);
        gravarPrograma(sistema, ArquivoDeChavePrivada::gerarRSA(1024));
        return Preparo::SoConfiguracoes;
    }
    pasta.descartarSobra();
    deixarUso(programa);
    prepararPasta(sistema, pasta, movimento);
    return estado == PastaDaEstacao::Estado::Interrompida ? Preparo::Refeita : Preparo::Preparada;
}

void EstacaoDemo::prepararBanco(const Banco& banco, Movimento movimento, const Tambem& tambem)
{
    BOSistema sistema;
    banco(sistema.ObVO());
    sistema.ObVO().Cd_PessoaUsuaria = Empresa;
    gravarBanco(sistema, movimento, tambem);
}

bool EstacaoDemo::configurar(const Banco& banco)
{
    PastaDaEstacao pasta(Caminhos::pastaPrograma());
    pasta.travar({});
    return configurar(pasta, banco, ArquivoDeChavePrivada::gerarRSA(1024));
}

bool EstacaoDemo::configurar(const PastaDaEstacao& travada, const Banco& banco, const QByteArray& chave)
{
    // Under the folder's lock the file a preparation is made under is a
    // stopped one's, no station of the folder's: kept, the next run would
    // take it for its own to redo and point the folder away from the
    // database named now.
    if (travada.temSobra())
        travada.descartarSobra();
    if (!pastaSemEstacao())
        return false;
    BOSistema sistema;
    apontarPrograma(sistema, banco);
    gravarPrograma(sistema, chave);
    return true;
}

void EstacaoDemo::semear(const Banco& banco)
{
    BOSistema sistema;
    sistema.ObVO().ServidorBd = QDir(Caminhos::pastaPrograma()).filePath(QStringLiteral("Vexo.db"));
    if (banco)
        banco(sistema.ObVO());
    sistema.ObVO().Cd_PessoaUsuaria = Empresa;
    sistema.AbrirConexao(Rotulo);
    GravacaoOndeFalta gravacao(sistema.ObVO().ConnectionDb(), RegistrosDaPista);
    gravarPosto(sistema, Movimento::Nenhum, [&](const QString& sql) { gravacao.executar(sql); });
    sistema.FecharConexao(Rotulo);
}
