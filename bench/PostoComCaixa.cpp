#include "PostoComCaixa.h"

#include "Connection.h"
#include "Data.h"
#include "DialetoSql.h"

#include <algorithm>
#include <cmath>

namespace {

QString numero(double valor) { return DialetoSql::number(valor); }

// Halves to the even cent, as the till values its items.
double centavos(double valor) { return std::nearbyint(valor * 100) / 100; }

QString nuloSeVazio(const DialetoSql& d, const QString& texto)
{
    return texto.isEmpty() ? QStringLiteral("Null") : d.text(texto);
}

QString nuloSeZero(double valor) { return valor ? numero(valor) : QStringLiteral("Null"); }

}  // namespace

QString PostoComCaixa::veiculoDaFrota(int n) { return QStringLiteral("FRT%1").arg(n + 1, 4, 10, QLatin1Char('0')); }

QString PostoComCaixa::veiculoDoCliente(int c, int n)
{
    return QStringLiteral("C%1V%2").arg(c + 1, 3, 10, QLatin1Char('0')).arg(n + 1);
}

PostoComCaixa::PostoComCaixa(db::Connection& conexao, int32_t empresa, const TamanhoDoPosto& tamanho,
                             const TamanhoDoCaixa& caixa)
    : PostoDeBancada(conexao, empresa, tamanho), m_caixa(caixa)
{
}

void PostoComCaixa::cadastrar()
{
    PostoDeBancada::cadastrar();
    QStringList produtos;
    for (int p = 0; p < produtosDaLoja; ++p)
        produtos << QStringLiteral("(%1, %2, 'PRODUTO DA LOJA %3', 1, 0, 'UN', %4)")
                        .arg(empresa())
                        .arg(primeiroProdutoDaLoja + p)
                        .arg(p + 1)
                        .arg(numero(1000));
    conexao().BeginTrans();
    inserir(QStringLiteral("Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Fl_VendBomba, Cd_Unidade, "
                           "Qt_EstoqueInicial)"),
            produtos);
    if (comClientes())
        escreverClientes();
    conexao().CommitTrans();
}

// The fleet's drivers are identified at the sale; the first of the four
// identifications typed is not registered.
void PostoComCaixa::escreverClientes()
{
    const TamanhoDoFaturamento& f = m_caixa.faturamento;
    QStringList pessoas, clientes, veiculos;
    const auto cliente = [&](int32_t codigo, const QString& nome) {
        pessoas << QStringLiteral("(%1, %2, '%3', %4)")
                       .arg(QString::number(codigo), DialetoSql::de(conexao().motor()).text(nome),
                            QString::number(codigo).rightJustified(14, QLatin1Char('0')),
                            tamanho().notasFiscais ? QString::number(logradouro(codigo)) : QStringLiteral("Null"));
        clientes << QStringLiteral("(%1, %2, 2, 1, 0)").arg(empresa()).arg(codigo);
    };
    const auto veiculo = [&](int32_t dono, const QString& placa, int n) {
        veiculos << QStringLiteral("(%1, %2, %3, '%4', '%5', 'VEICULO %6')")
                        .arg(QString::number(empresa()), DialetoSql::de(conexao().motor()).text(placa),
                             QString::number(dono), QLatin1String(n % 2 ? "SCANIA" : "VOLVO"),
                             QLatin1String(n % 3 ? "BRANCO" : "PRATA"), QString::number(n + 1));
    };
    cliente(clienteDaFrota, QStringLiteral("TRANSPORTADORA DA FROTA"));
    for (int n = 0; n < f.veiculosDaFrota; ++n)
        veiculo(clienteDaFrota, veiculoDaFrota(n), n);
    for (int c = 0; c < f.clientes; ++c) {
        cliente(clienteDaFrota + 1 + c, QStringLiteral("CLIENTE %1").arg(c + 1));
        for (int n = 0; n < f.veiculosPorCliente; ++n)
            veiculo(clienteDaFrota + 1 + c, veiculoDoCliente(c, n), n);
    }
    inserir(QStringLiteral("Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf, Cd_Logradouro)"), pessoas);
    inserir(QStringLiteral("Cliente (Cd_PessoaUsuaria, Cd_Cliente, No_SituacaoCredito, Fl_CupomAssinado, Vl_Limite)"),
            clientes);
    inserir(QStringLiteral("Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, Nm_Marca, Nm_Cor, Nm_IdCliente)"), veiculos);
    QStringList motoristas;
    for (int m = 1; m < 4; ++m)
        motoristas << QStringLiteral("(%1, %2, 'M%3', 'MOTORISTA %3')").arg(empresa()).arg(clienteDaFrota).arg(m);
    inserir(QStringLiteral("IdentificacaoDoCliente (Cd_PessoaUsuaria, Cd_Cliente, Id_CampoExtraCF, "
                           "Nm_IdentificacaoDoCliente)"),
            motoristas);
    executar(QStringLiteral("INSERT INTO TipoContaAReceber (Cd_TipoContaAReceber, Nm_Descricao) SELECT 1, 'FATURA' "
                            "WHERE NOT EXISTS (SELECT 1 FROM TipoContaAReceber WHERE Cd_TipoContaAReceber = 1)"));
}

int32_t PostoComCaixa::turnoDaHora(const QTime& hora) const
{
    constexpr int jornada = 16 * 3600;
    const int desdeAsSeis = std::max(0, QTime(6, 0).secsTo(hora));
    return std::min(m_caixa.turnos - 1, desdeAsSeis * m_caixa.turnos / jornada) + 1;
}

int32_t PostoComCaixa::caixaDoAbastecimento(const QDateTime& termino) const
{
    return m_caixa.turnos * m_dias + turnoDaHora(termino.time());
}

void PostoComCaixa::escreverDia(const QDate& dia)
{
    PostoDeBancada::escreverDia(dia);
    marcarDigitados();
    escreverCaixas(dia);
    escreverCupons(dia);
    ++m_dias;
}

// Typed in line with the chain: the repair finds nothing to move.
void PostoComCaixa::marcarDigitados()
{
    QStringList digitados;
    QStringList automaticos;
    const auto& abastecimentos = abastecimentosDoDia();
    for (size_t n = 0; n < abastecimentos.size(); ++n) {
        const bool digitado = n % 12 == 5 && static_cast<int>(n / 12) < m_caixa.digitados;
        (digitado ? digitados : automaticos) << QString::number(abastecimentos[n].codigo);
    }
    for (const auto& [origem, codigos] : {std::pair{3, digitados}, std::pair{1, automaticos}})
        if (!codigos.isEmpty())
            executar(QStringLiteral("UPDATE Abastecimento SET Tp_OrigemRegistro = %1 WHERE Cd_PessoaUsuaria = %2 "
                                    "AND Cd_Abastecimento IN (%3)")
                         .arg(origem)
                         .arg(empresa())
                         .arg(codigos.join(QLatin1Char(','))));
}

void PostoComCaixa::escreverCaixas(const QDate& dia)
{
    QStringList caixas;
    for (int turno = 0; turno < m_caixa.turnos; ++turno)
        caixas << QStringLiteral("(%1, %2, %3, %4, %5, 3)")
                      .arg(empresa())
                      .arg(m_caixa.turnos * m_dias + 1 + turno)
                      .arg(10 + turno)
                      .arg(turno + 1)
                      .arg(DialetoSql::date(Data::civil(dia)));
    inserir(QStringLiteral("Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, Dt_Abertura, Cd_Situacao)"),
            caixas);
}

// Coupon k sells the k-th dispensing of the day while there is one; the
// shop items go one to each coupon from the last back, then a second one to
// the first coupons, so every coupon has an item.
void PostoComCaixa::escreverCupons(const QDate& dia)
{
    const double gtInicial[2] = {m_gt[0], m_gt[1]};
    const int32_t primeiro[2] = {m_numero[0] + 1, m_numero[1] + 1};
    const QString data = DialetoSql::date(Data::civil(dia));
    const auto& abastecimentos = abastecimentosDoDia();
    const int total = m_caixa.cupons;
    std::vector<Cupom> cupons;
    QStringList itens;
    QStringList cardex;
    const auto vender = [&](Cupom& c, int noItem, int32_t produto, double quantidade, double unitario,
                            int32_t abastecimento) {
        const int32_t lancamento = proximoLancamentoCardex();
        c.total += centavos(quantidade * unitario);
        c.itens.push_back({produto, quantidade, unitario});
        itens << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11)")
                     .arg(empresa())
                     .arg(c.impressora)
                     .arg(c.numero)
                     .arg(data)
                     .arg(noItem)
                     .arg(produto)
                     .arg(numero(quantidade), numero(unitario))
                     .arg(lancamento)
                     .arg(abastecimento ? QString::number(abastecimento) : QStringLiteral("Null"),
                          nuloSeZero(abastecimento ? c.kmPorLitro : 0));
        cardex << QStringLiteral("(%1, %2, %3, %4, 20, 'CF%5', %6, %7)")
                      .arg(empresa())
                      .arg(lancamento)
                      .arg(produto)
                      .arg(data)
                      .arg(c.numero)
                      .arg(numero(quantidade), numero(unitario));
    };
    for (int k = 0; k < total; ++k) {
        const int impressora = k % 2;
        const QTime hora = QTime(6, 0).addSecs(k * ((17 * 3600) / std::max(total, 1)));
        Cupom c{impressora + 1, ++m_numero[impressora], hora.toString(QStringLiteral("HH:mm:ss")),
                m_caixa.turnos * m_dias + turnoDaHora(hora), k % 10 == 9 ? 11 : 21};
        if (faturando())
            faturar(c, k);
        else
            deixarAFaturar(c, k);
        int noItem = 0;
        if (static_cast<size_t>(k) < abastecimentos.size()) {
            const Abastecimento& a = abastecimentos[k];
            vender(c, ++noItem, a.bico->produto, a.litros, a.preco, a.codigo);
        }
        const int loja = m_caixa.itensDeLoja;
        const int segundos = std::max(0, loja - total);
        if (total - k <= loja)
            vender(c, ++noItem, primeiroProdutoDaLoja + k % produtosDaLoja, 1 + k % 3, 4.5 + 0.25 * (k % 4), 0);
        if (k < segundos)
            vender(c, ++noItem, primeiroProdutoDaLoja + (k + 3) % produtosDaLoja, 2, 3.75, 0);
        m_gt[impressora] += c.total;
        c.gt = centavos(m_gt[impressora]);
        cupons.push_back(c);
    }
    const QString vencimento = DialetoSql::date(Data::civil(dia.addDays(20)));
    QStringList linhas;
    for (const Cupom& c : cupons) {
        const QString faturado = c.conta     ? QStringLiteral("'S', %1, %2, %2, %3").arg(c.conta).arg(data, vencimento)
                                 : c.cliente ? QStringLiteral("'N', Null, %1, Null, %2").arg(data, vencimento)
                                             : QStringLiteral("Null, Null, Null, Null, Null");
        linhas << QStringLiteral("(%1, %2, %3, %4, %4, '%5', %6, %7, %8, %9, 0, 0, 0, 0, 0, %10, %11, %12, %13, %14, %15)")
                      .arg(empresa())
                      .arg(c.impressora)
                      .arg(c.numero)
                      .arg(data, c.hora)
                      .arg(c.caixa)
                      .arg(c.tipoDeVenda)
                      .arg(numero(c.total))
                      .arg(m_dias + 1)
                      .arg(numero(c.gt),
                           c.cliente ? QString::number(c.cliente) : QStringLiteral("Null"),
                           nuloSeVazio(DialetoSql::de(conexao().motor()), c.veiculo), c.km ? QString::number(c.km) : QStringLiteral("Null"),
                           nuloSeVazio(DialetoSql::de(conexao().motor()), c.identificacao), faturado);
    }
    inserir(QStringLiteral("CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, Dt_Movimento, "
                           "Hr_Emissao, Cd_Caixa, Tp_Venda, Vl_TotalLiquido, Qt_ContReducoes, Vl_Cancelamentos, "
                           "Vl_IssRetido, Vl_DesAcr, Vl_DescontoCF, Vl_SubTrib, Vl_GTotal, Cd_Cliente, Cd_Veiculo, "
                           "No_Km, Id_CampoExtraCF, FL_Fechada, Cd_ContaAReceber, Dt_Fechamento, Dt_EfeFechamento, "
                           "Dt_Vencimento)"),
            linhas);
    inserir(QStringLiteral("ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, No_Item, "
                           "Cd_Produto, Qt_Unidade, Vl_UnitVenda, Cd_LancamentoCardex, Cd_Abastecimento, Qt_KmPorLitro)"),
            itens);
    inserir(QStringLiteral("Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Nm_Doc, "
                           "Qt_Unidade, Vl_Unitario)"),
            cardex);
    escreverRecebimentos(dia, cupons);
    escreverMapas(dia, gtInicial, primeiro);
    if (faturando())
        escreverContas(dia, cupons);
    if (faturando() && tamanho().notasFiscais)
        escreverNotas(dia, cupons);
}

void PostoComCaixa::faturar(Cupom& c, int k)
{
    const TamanhoDoFaturamento& f = m_caixa.faturamento;
    const int g = m_dias * m_caixa.cupons + k;
    int n;
    if (g % f.frotaACada == 0) {
        n = g / f.frotaACada % f.veiculosDaFrota;
        c.cliente = clienteDaFrota;
        c.veiculo = veiculoDaFrota(n);
        c.conta = contaDaFrota;
        c.identificacao = QStringLiteral("M%1").arg(g / f.frotaACada % 4);
    } else {
        const int r = k % f.contasPorDia;
        const int cliente = (m_dias * f.contasPorDia + r) % f.clientes;
        n = k / f.contasPorDia % f.veiculosPorCliente;
        c.cliente = clienteDaFrota + 1 + cliente;
        c.veiculo = veiculoDoCliente(cliente, n);
        c.conta = contaDaFrota + 1 + m_dias * f.contasPorDia + r;
    }
    rodar(c, k, n);
    c.tipoDeVenda = 12;
}

void PostoComCaixa::deixarAFaturar(Cupom& c, int k)
{
    const TamanhoDoFaturamento& f = m_caixa.faturamento;
    const int n = k / 10;
    if (c.tipoDeVenda != 11 || n >= f.aFaturarPorDia)
        return;
    const int g = m_dias * f.aFaturarPorDia + n;
    const int cliente = g % 2 ? g / 2 % f.clientes : 0;
    const int veiculo = g / 2 % f.veiculosPorCliente;
    c.cliente = clienteDaFrota + 1 + cliente;
    c.veiculo = veiculoDoCliente(cliente, veiculo);
    rodar(c, k, veiculo);
}

void PostoComCaixa::rodar(Cupom& c, int k, int n)
{
    int32_t& km = m_odometros.try_emplace(c.veiculo, 20000).first->second;
    km += 150 + k % 7 * 20;
    c.km = km;
    c.kmPorLitro = 8 + n % 5 * 0.5;
}

// The day's receivables, and the fleet's written on the first day and
// brought up to date on the others.
void PostoComCaixa::escreverContas(const QDate& dia, const std::vector<Cupom>& cupons)
{
    std::map<int32_t, Conta> contas;
    for (const Cupom& c : cupons) {
        if (c.conta == contaDaFrota)
            m_debitoDaFrota = centavos(m_debitoDaFrota + c.total);
        else
            contas.try_emplace(c.conta, Conta{c.cliente}).first->second.debito += c.total;
    }
    const QString emissao = DialetoSql::date(Data::civil(dia));
    const QString vencimento = DialetoSql::date(Data::civil(dia.addDays(20)));
    const QString lancamento = DialetoSql::dateTime(Data::civil(dia, QTime(22, 0)));
    const auto linha = [&](int32_t codigo, int32_t cliente, double debito) {
        return QStringLiteral("(%1, %2, %3, 1, 10, 1, %4, %5, %5, %6, %7, %7, 0, 0, 0, 0, 1, 0, 0, 0)")
            .arg(empresa())
            .arg(codigo)
            .arg(cliente)
            .arg(emissao, vencimento, lancamento, numero(centavos(debito)));
    };
    QStringList linhas;
    if (m_dias == 0)
        linhas << linha(contaDaFrota, clienteDaFrota, m_debitoDaFrota);
    else
        executar(QStringLiteral("UPDATE ContaAReceber SET Vl_Debito = %1, Vl_Saldo = %1, Dt_Emissao = %2, "
                                "Dt_Vencimento = %3, Dt_VencPro = %3 WHERE Cd_PessoaUsuaria = %4 AND "
                                "Cd_ContaAReceber = %5")
                     .arg(numero(m_debitoDaFrota), emissao, vencimento)
                     .arg(empresa())
                     .arg(contaDaFrota));
    for (const auto& [codigo, conta] : contas)
        linhas << linha(codigo, conta.cliente, conta.debito);
    inserir(QStringLiteral("ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, Cd_TipoContaAReceber, "
                           "Cd_Origem, No_SituacaoPagamento, Dt_Emissao, Dt_Vencimento, Dt_VencPro, Dt_Lanc, "
                           "Vl_Debito, Vl_Saldo, Vl_Pagamentos, Vl_AcrPag, Vl_DesPag, Tx_Mora, Ic_EFechamento, "
                           "Vl_ComJuros, Qt_DiasAtraso, Ic_Avalista)"),
            linhas);
}

// The first settled coupons are paid in full, at their time of issue.
void PostoComCaixa::escreverRecebimentos(const QDate& dia, const std::vector<Cupom>& cupons)
{
    const QString data = DialetoSql::date(Data::civil(dia));
    QStringList recebimentos;
    QStringList ligacoes;
    for (const Cupom& c : cupons) {
        if (recebimentos.size() >= m_caixa.recebimentos)
            break;
        if (c.tipoDeVenda != 21)
            continue;
        const int32_t recebimento = ++m_ultimoRecebimento;
        recebimentos << QStringLiteral("(%1, %2, %3, '%4 %5', %6, 20, 0, 0)")
                            .arg(empresa())
                            .arg(recebimento)
                            .arg(c.caixa)
                            .arg(dia.toString(Qt::ISODate), c.hora, numero(c.total));
        ligacoes << QStringLiteral("(%1, %2, %3, %4, %5)")
                        .arg(empresa())
                        .arg(c.impressora)
                        .arg(c.numero)
                        .arg(data)
                        .arg(recebimento);
    }
    inserir(QStringLiteral("Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_Caixa, Dt_Lancamento, Vl_Recebimento, "
                           "Tp_DocDebito, Ic_Suprimento, No_Sangria)"),
            recebimentos);
    inserir(QStringLiteral("RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                           "No_Recebimento)"),
            ligacoes);
}

void PostoComCaixa::escreverMapas(const QDate& dia, const double (&gtInicial)[2], const int32_t (&primeiro)[2])
{
    QStringList mapas;
    for (int p = 0; p < 2; ++p)
        mapas << QStringLiteral("(%1, %2, %3, %4, %5, %6, 0, 0, %7)")
                     .arg(empresa())
                     .arg(DialetoSql::date(Data::civil(dia)))
                     .arg(p + 1)
                     .arg(m_dias + 1)
                     .arg(numero(centavos(gtInicial[p])), numero(centavos(m_gt[p])))
                     .arg(primeiro[p] - 1);
    inserir(QStringLiteral("MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, Qt_ContReducoes, "
                           "Vl_GTotalInicial, Vl_GTotalFinal, Vl_Cancelamentos, Vl_Descontos, No_CupomFiscalInicial)"),
            mapas);
}

// The day before closed, each fuel's opening page of that day (its nozzles
// at totaliser 0, its tanks at that stock) and each pipe system's stock row,
// the company's person row and fuel activity, the loss limit wide open; the
// days written; the result postings' accounts (margins on 201, losses and
// gains on 105) and the ledger codes taken.
void PostoComCaixa::prepararFechamento(const QDate& primeiroDia, int dias, double estoque)
{
    db::Connection& c = conexao();
    const QString vespera = DialetoSql::date(Data::civil(primeiroDia.addDays(-1)));
    c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Nm_Fantasia) SELECT 1, 'POSTO', 'POSTO' WHERE "
                             "NOT EXISTS (SELECT 1 FROM Pessoa WHERE Cd_Pessoa = 1)"));
    c.Execute(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                             "Ic_VendeCombustiveis) VALUES ('P', 'POSTO', 1)"));
    c.Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = 'P', Tx_MaxPerdaSobra = 100, "
                             "Dt_UltimoFechamento = %1, Dt_InicialContEstoque = %1")
                  .arg(vespera));
    for (const PostoDeBancada::Combustivel& f : combustiveis()) {
        QString colunas, valores;
        int n = 0;
        for (const PostoDeBancada::Bico& b : bicos())
            if (b.produto == f.produto) {
                ++n;
                colunas += QStringLiteral(", No_Bico%1, No_EncFec%1").arg(n);
                valores += QStringLiteral(", %1, 0").arg(b.codigo);
            }
        QStringList seus;
        for (const PostoDeBancada::Tanque& t : tanques())
            if (t.produto == f.produto)
                seus << QString::number(t.numero);
        c.Execute(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina, Nm_EstFecTanq1, "
                                 "Qt_EstFecTanq1, Qt_TotEstFechamento, Qt_EstoqueFechamento%1) VALUES (1, %2, %3, 1, "
                                 "'%4', %5, %5, %5%6)")
                      .arg(colunas)
                      .arg(f.produto)
                      .arg(vespera)
                      .arg(seus.join(QLatin1Char('-')))
                      .arg(estoque)
                      .arg(valores));
    }
    for (const PostoDeBancada::SistemaDeTubulacao& s : sistemas())
        c.Execute(QStringLiteral("INSERT INTO EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, Cd_SisTubulacao, "
                                 "Cd_Produto, Qt_EstoqueAnt, Qt_Entradas, Qt_Sobras, Qt_Saidas, Qt_Perdas, Qt_Estoque, "
                                 "Fl_CalcFecDiario) VALUES (1, %1, %2, %3, 0, 0, 0, 0, 0, %4, 0)")
                      .arg(vespera)
                      .arg(s.codigo)
                      .arg(s.produto)
                      .arg(estoque));
    escreverDias(primeiroDia, dias);
    // The result postings' accounts: margins on 201, losses and gains on 105.
    for (const char* conta : {"1, 1, Null, Null", "10, 1, 1, Null", "105, 1, 1, 5", "20, 1, 2, Null", "201, 1, 2, 1"})
        c.Execute(QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil, Cd_Nivel1, Cd_Nivel2, "
                                 "Cd_Nivel3) VALUES (1, %1)")
                      .arg(QLatin1String(conta)));
    c.Execute(QStringLiteral("UPDATE Produto SET Cd_ContaMargemContribuicao = 201"));
    c.Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_ContaPerdaEvaporacao = 105"));
    tomarCodigosDoCardex(c);
}

void PostoComCaixa::tomarCodigosDoCardex(db::Connection& conexao)
{
    conexao.Execute(QStringLiteral("DELETE FROM SequenciadorGeral WHERE Nm_Atributo = 'Cd_LancamentoCardex'"));
    conexao.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) SELECT "
                                   "'Cd_LancamentoCardex', COALESCE(MAX(Cd_LancamentoCardex), 0) + 1 FROM Cardex"));
}

void PostoComCaixa::receberEmTresFormas(db::Connection& conexao)
{
    conexao.Execute(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, "
                                   "No_TipoPagamento) VALUES (1, 'DINHEIRO', 3), (2, 'CARTAO', 4), (3, 'CHEQUE', 2)"));
    conexao.Execute(QStringLiteral("UPDATE Recebimento SET Cd_TipoRecebimento = 1 + No_Recebimento % 3"));
}

// Every tenth customer lives out of the state.
int32_t PostoComCaixa::logradouro(int32_t cliente)
{
    return (cliente - clienteDaFrota) % 10 == 0 && cliente != clienteDaFrota ? logradouroForaDoEstado
                                                                                : logradouroNoEstado;
}

// Fuel goes out under substitution (CST 060, no ICMS of its own), the shop's
// goods taxed at 18%; the codes are the interstate ones for a customer out
// of the state.
void PostoComCaixa::escreverNotas(const QDate& dia, const std::vector<Cupom>& cupons)
{
    struct Nota {
        int32_t cliente = 0;
        double total = 0;
        std::map<std::pair<int32_t, double>, double> itens;  // product and price: quantity
    };
    std::map<int32_t, Nota> notas;
    for (const Cupom& c : cupons) {
        if (c.conta == contaDaFrota)
            continue;
        Nota& n = notas[c.conta];
        n.cliente = c.cliente;
        n.total += c.total;
        for (const Cupom::Item& i : c.itens)
            n.itens[{i.produto, i.unitario}] += i.quantidade;
    }
    const QString data = DialetoSql::date(Data::civil(dia));
    const QString vencimento = DialetoSql::date(Data::civil(dia.addDays(20)));
    const auto cfopDe = [](bool combustivel, bool fora) {
        return combustivel ? (fora ? cfopCombustivelForaDoEstado : cfopCombustivelNoEstado)
                           : (fora ? cfopMercadoriaForaDoEstado : cfopMercadoriaNoEstado);
    };
    QStringList cabecalhos, linhas;
    for (const auto& [conta, nota] : notas) {
        const int32_t numeroDaNota = ++m_ultimaNota;
        const bool fora = logradouro(nota.cliente) == logradouroForaDoEstado;
        // The fuels' codes come before the shop's: the header takes a fuel's
        // operation when the invoice has one.
        const int32_t cfopDaNota = cfopDe(nota.itens.begin()->first.first < primeiroProdutoDaLoja, fora);
        double base = 0;
        int noItem = 0;
        for (const auto& [chave, quantidade] : nota.itens) {
            const auto [produto, unitario] = chave;
            const bool combustivel = produto < primeiroProdutoDaLoja;
            const int32_t cfop = cfopDe(combustivel, fora);
            if (!combustivel)
                base += centavos(quantidade * unitario);
            linhas << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, '%8', '%9', %10, %11, '%12')")
                          .arg(empresa())
                          .arg(tipoDeVenda)
                          .arg(numeroDaNota)
                          .arg(++noItem)
                          .arg(produto)
                          .arg(numero(quantidade), numero(unitario))
                          .arg(cfop)
                          .arg(QLatin1String(combustivel ? "060" : "000"), QLatin1String(combustivel ? "0" : "18"),
                               QLatin1String(combustivel ? "0" : "100"), QLatin1String(combustivel ? "F" : "T"));
        }
        const double total = centavos(nota.total);
        cabecalhos << QStringLiteral("(%1, %2, %3, %4, %5, '22:00:00', %6, %7, %8, %8, %8, %9, %10, '%11', 1, 1, 0, "
                                     "0, 0, 0, 0, 0)")
                          .arg(empresa())
                          .arg(tipoDeVenda)
                          .arg(numeroDaNota)
                          .arg(nota.cliente)
                          .arg(data, vencimento)
                          .arg(conta)
                          .arg(numero(total), numero(base), numero(centavos(base * 0.18)))
                          .arg(cfopDaNota);
    }
    inserir(QStringLiteral("NotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, Cd_Pessoa, Dt_Emissao, Hr_Emissao, "
                           "Dt_Vencimento, Cd_ContaAReceber, Vl_Total, Vl_TotalLiquido, Vl_TotProd, Vl_BasCalIcms, "
                           "Vl_Icms, Cd_Cfop, Fl_FatVariosCupons, Ic_Concluido, Ic_Cancelada, Vl_IPI, Vl_IcmsST, "
                           "Vl_BasCalIcmsST, Vl_Frete, Vl_OutrasDespesas)"),
            cabecalhos);
    inserir(QStringLiteral("ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, Cd_Produto, Qt_Unidade, "
                           "Vl_UnitVenda, Cd_CfopItem, No_SitTributaria, Tx_Icms, Tx_BaseCalculo, No_TribIcms)"),
            linhas);
}
