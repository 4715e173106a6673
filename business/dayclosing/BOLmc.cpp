/*
 * Fills, checks, stores and removes the fuel book's pages for one company and day. One record,
 * ObVO(), is the shared workspace: each step reads what earlier steps left in it, so their order
 * is fixed. Generation takes back the day's losses and gains, recalculates the pipe systems'
 * stock, then builds each fuel's page from the previous day's page, the receipts and the nozzle
 * sales, closes the tanks against their strapping tables and stores it. A last recalculation
 * carries the new bookings up to today. Both generation and removal refuse a day that is not after
 * the company's last closing.
 */
#include "BOLmc.h"

#include "Andamento.h"
#include "BOCardex.h"
#include "BOEmpresaUsuaria.h"
#include "BOEstoqueSisTubulacao.h"
#include "BOModuloTexto.h"
#include "BOProduto.h"
#include "BOSisTubulacao.h"
#include "BOSistema.h"
#include "BOTanque.h"
#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOEmpresaUsuaria.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The page's numbered fields run from 1, not 0. The same six slots serve two unrelated lists: the
// tank columns, one per pipe system, and the day's receipts.
constexpr int colunasDeTanque = 6;
constexpr int linhasDeBico = 10;
// Raised by BuscaCompras on a seventh receipt. It is not a validation error, so the generation
// does not turn it into a line of Ds_Resultado: it leaves as an error and ends the run.
constexpr int32_t maisDeSeisDescargas = static_cast<int32_t>(0x80042D72);
// RetornarTodosCombustiveis and salvarPagina open and close their connections under this name as
// well, not under their own.
constexpr const char* membroGerar = "GerarLmcParaTodosProdutos";
constexpr const char* membroFechamento = "CalcularEstoqueDeFechamento";
const QString padraoQuantidade = QStringLiteral("###,###,##0.0##");
const QString padraoPerdaSobra = QStringLiteral("###,###,##0.0");

// A plain number with the decimal comma and no grouping, to six places so
// that a difference of floats shows as the litres it stands for.
QString texto(double valor)
{
    // Six fixed places first, then the padding is cut: 12.5 goes through "12.500000" to "12.5" and
    // comes out as "12,5". The dot stops the cutting, so 100 becomes "100." and then "100" without
    // losing its own zeros. A tiny negative such as -0.0000001 would end as "-0", hence the last
    // test.
    QString escrito = QString::number(valor, 'f', 6);
    while (escrito.endsWith(QLatin1Char('0')))
        escrito.chop(1);
    if (escrito.endsWith(QLatin1Char('.')))
        escrito.chop(1);
    return escrito == QLatin1String("-0") ? QStringLiteral("0") : escrito.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Whole litres, a half to the even neighbour.
double litrosInteiros(double valor) { return Currency::deDouble(valor, 0).paraDouble(); }

// Civil days: a time of day on either side does not move the day.
bool depoisDoFechamento(const QDateTime& dia, const QDateTime& ultimoFechado)
{
    // Strictly later: the last closed day itself still counts as closed.
    return Data::semHora(dia) > Data::semHora(ultimoFechado);
}

// A sum over no rows comes back as null, and here that means nothing was sold, received or
// measured.
double numeroOuZero(const Variant& v) { return v.ehNull() || v.ehEmpty() ? 0.0 : v.paraDouble(); }

// The pipe system's stock is kept in single precision: an amount that stock
// cannot hold at its level (a closing stock on the book stock's float, what
// a measure's float alone adds to its difference) is none.
bool foraDoEstoque(double estoque, double quantidade)
{
    // At 20000 litres neighbouring floats lie about 0.00195 apart. Adding 0.0005 therefore lands
    // on the same float and the amount is none, while adding 0.01 moves to another float and
    // counts.
    return static_cast<float>(estoque + quantidade) == static_cast<float>(estoque);
}

void acrescentarLinha(QString& Ds_Resultado, const QString& linha)
{
    if (!Ds_Resultado.isEmpty())
        Ds_Resultado += QStringLiteral("\r\n");
    Ds_Resultado += linha;
}

// The error number is what matters to the callers: salvarPagina and calcularEstoqueRelatando turn
// exactly this one into a report line and let every other error through.
[[noreturn]] void lancarValidacao(const QString& descricao)
{
    throw Erro(ErroNumero::Validacao, descricao, QStringLiteral("BOLmc.Validar"));
}
}  // namespace

// The product exists from the start because setObBOSistema passes the system on to it without a
// test. Whatever setObBOProduto puts in its place must not be null for the same reason.
BOLmc::BOLmc() : BO("BOLmc"), m_produto(std::make_shared<BOProduto>()) {}

BOLmc::~BOLmc() = default;

QString BOLmc::textoDiaFechado() { return QStringLiteral("O movimento desse dia foi fechado, operação não permitida."); }

void BOLmc::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_produto->setObBOSistema(sistema);
}

// The product is brought into line with the record on each call, so a reference kept from before a
// change of Cd_Produto shows the old product until this is called again.
BOProduto& BOLmc::ObBOProduto()
{
    AtualizarProduto();
    return *m_produto;
}

void BOLmc::setObBOProduto(std::shared_ptr<BOProduto> produto) { m_produto = std::move(produto); }

// The field is found by name at run time: prefix "Qt_Venda" with n = 3 reads "Qt_Venda3". Renaming
// a field of the record therefore also means changing the prefixes in this code, which the
// compiler cannot check.
Variant BOLmc::campo(const char* prefixo, int n) const
{
    return ObVO().obter(QLatin1String(prefixo) + QString::number(n));
}

void BOLmc::definirCampo(const char* prefixo, int n, const Variant& valor)
{
    ObVO().definir(QLatin1String(prefixo) + QString::number(n), valor);
}

double BOLmc::soma(const char* prefixo, int ate) const
{
    double total = 0;
    for (int n = 1; n <= ate; ++n)
        total += campo(prefixo, n).paraDouble();
    return total;
}

// Callers walk the rows after the connection bracket has been closed, so the query has to return
// rows that can still be read then.
db::Recordset BOLmc::lerNoColchete(const char* membro, const std::function<db::Recordset()>& consulta)
{
    abrirConexao(membro);
    db::Recordset rs = consulta();
    fecharConexao(membro);
    return rs;
}

// ---- the page and its validation -------------------------------------------

bool BOLmc::Validar(bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, Tp_EdicaoEnum No_TipoEdicao)
{
    // Either returns True or raises; it does not return False. Reading and removing skip all the
    // rules. A closed day raises at once, the middle checks gather their findings into one text,
    // and an excessive loss or gain raises on its own before that text is looked at, so its
    // message then stands alone.
    return protegido("Validar", [&] {
        if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
            return true;
        conferirDiaAberto();
        QString textos;
        if (!Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida)
            conferirEncerrantes(textos);
        conferirCompras(textos);
        conferirSinais(textos);
        conferirCapacidades(textos);
        conferirPerdasESobras();
        if (!textos.isEmpty())
            lancarValidacao(QStringLiteral("Erros na validação do LMC, Produto:") + QString::number(ObVO().Cd_Produto) +
                            QStringLiteral(" - ") + textos.chopped(1));
        return true;
    });
}

// The company is read again before its last closing is compared. conferirPerdasESobras later takes
// the tolerated rate from the same company object, so this check has to come before it.
void BOLmc::conferirDiaAberto()
{
    abrirConexao("Validar");
    BOEmpresaUsuaria& empresa = sistema().ObBOEmpresaUsuaria();
    empresa.Consultar(false);
    fecharConexao("Validar");
    if (!depoisDoFechamento(ObVO().Dt_Lmc, empresa.ObVO().Dt_UltimoFechamento))
        lancarValidacao(textoDiaFechado());
}

void BOLmc::conferirEncerrantes(QString& textos) const
{
    for (int n = 1; n <= linhasDeBico; ++n) {
        // The totaliser's advance less calibrations must equal the sale. From 1000 to 1500 with 20
        // calibrated and 480 sold gives 0; with 470 sold it gives 10 and is reported, while up to
        // 5 litres pass. A totaliser going from 999900 to 100 with 200 sold gives 1000000 and is
        // let through by the upper bound.
        const double d = std::abs(campo("No_EncFec", n).paraDouble() - campo("No_EncAbe", n).paraDouble() -
                                  campo("Qt_Afericoes", n).paraDouble() - campo("Qt_Venda", n).paraDouble());
        // A difference of 999999 or more is a totaliser that turned over.
        if (d > 5 && d < 999999)
            textos += QStringLiteral("Divergencia nas vendas do bico ") + campo("No_Bico", n).paraString() +
                      QStringLiteral(", encerrante de fechamento - encerrante de abertura - aferições não confere com "
                                     "a quantidade vendida") +
                      (n == linhasDeBico ? QStringLiteral(", ") : QStringLiteral(" ")) + texto(d) +
                      QStringLiteral(", ");
    }
}

void BOLmc::conferirCompras(QString& textos)
{
    // The page's receipts and the ledger's purchases are two separate sums of the same deliveries.
    // Up to one litre between them, in either direction, is accepted.
    const double compras = CalculaComprasNoCardex();
    const double recebido = ObVO().Qt_TotVolumeRec;
    if (std::abs(recebido - compras) > 1)
        textos += QStringLiteral("A quantidade comprada pelo LMC não confere com o Kardex, volume recebido:") +
                  FormatoBR::numero(recebido, padraoQuantidade) + QStringLiteral(" quantidade compras Kardex:") +
                  FormatoBR::numero(compras, padraoQuantidade) +
                  QStringLiteral(" frequentemente esse problema ocorre quando nota de compra é digitada como sendo "
                                 "compra para consumo, ");
}

void BOLmc::conferirSinais(QString& textos) const
{
    const VOLMC& vo = ObVO();
    // Only values below zero are noted. Zero passes, which unused tank columns, receipt slots and
    // nozzle rows rely on.
    const auto se = [&](double valor, const QString& item) {
        if (valor < 0)
            textos += item;
    };
    for (int n = 1; n <= colunasDeTanque; ++n)
        se(campo("Qt_EstAbeTanq", n).paraDouble(),
           QStringLiteral("estoque de abertura do tanque %1 não pode ser negativo, ").arg(n));
    se(vo.Qt_TotEstAbertura, QStringLiteral("estoque de abertura não pode ser negativo, "));
    for (int n = 1; n <= colunasDeTanque; ++n)
        se(campo("Qt_VolumeRec", n).paraDouble(),
           QStringLiteral("volume recebido (item %1) não pode ser negativo, ").arg(n));
    se(vo.Qt_TotVolumeRec, QStringLiteral("total do volume recebido não pode ser negativo, "));
    se(vo.Qt_VolumeDisp, QStringLiteral("total do volume disponível não pode ser negativo, "));
    for (int n = 1; n <= linhasDeBico; ++n)
        se(campo("Qt_Venda", n).paraDouble(),
           QStringLiteral("quantidade vendida não pode ser negativa (bico %1), ").arg(n));
    se(vo.Qt_VendaDia, QStringLiteral("venda do dia não pode ser negativa, "));
    se(vo.Qt_EstoqueFechamento, QStringLiteral("estoque de fechamento não pode ser negativo, "));
    for (int n = 1; n <= colunasDeTanque; ++n)
        se(campo("Qt_EstFecTanq", n).paraDouble(), QStringLiteral("estoque fechamento do tanque não pode ser negativo, "));
    se(vo.Qt_TotEstFechamento, QStringLiteral("estoque total de fechamento não pode ser negativo, "));
}

void BOLmc::conferirCapacidades(QString& textos)
{
    // A label may name several tanks, and its capacities are added: "1-2" with 15000 and 10000
    // litres allows 25000. The stock is narrowed to float because the capacity is one, so rounding
    // alone does not make a full tank look overfilled. An unlabelled column has capacity 0 and
    // passes with stock 0.
    for (int n = 1; n <= colunasDeTanque; ++n) {
        const QString rotulo = campo("Nm_EstFecTanq", n).paraString();
        const double estoque = campo("Qt_EstFecTanq", n).paraDouble();
        if (static_cast<float>(estoque) > ObterCapacidadeTanque(rotulo))
            textos += QStringLiteral("estoque de fechamento do tanque:") + rotulo + QStringLiteral("(") + texto(estoque) +
                      QStringLiteral(") ultrapassou a capacidade máxima, provavelmente existem erros na digitação das "
                                     "descargas e/ou notas de entrada, ");
    }
}

void BOLmc::conferirPerdasESobras() const
{
    const VOLMC& vo = ObVO();
    // Both limits must be exceeded. With a rate of 0.6 and a book stock of 20000 the limit is 120,
    // so a loss of 130 raises. With a book stock of 10000 the limit is 60, yet a loss of 90 passes
    // because it is not above 100 litres.
    const double limite =
        sistema().ObBOEmpresaUsuaria().ObVO().Tx_MaxPerdaSobra.paraDouble() / 100 * vo.Qt_EstoqueEscritural;
    const double perdaSobra = std::abs(vo.Qt_PerdasSobras);
    if (perdaSobra > limite && perdaSobra > 100)
        lancarValidacao(QStringLiteral("O total de perda/sobra (") + FormatoBR::numero(vo.Qt_PerdasSobras, padraoPerdaSobra) +
                        QStringLiteral(") ultrapassou a quantidade máxima permitida pela legislação. Estoque escritural:") +
                        FormatoBR::numero(vo.Qt_EstoqueEscritural, padraoPerdaSobra) +
                        QStringLiteral(". Causa provável: ") + motivoPerdasSobrasAcimaPermitido() + QStringLiteral("."));
}

float BOLmc::ObterCapacidadeTanque(const QString& rotulo)
{
    return protegido("ObterCapacidadeTanque", [&] {
        float capacidade = 0;
        // Splits the label that rotuloDosTanques builds. A piece that is not a number, or is above
        // 255 and so does not fit the one-byte tank number, raises a type mismatch instead of
        // being cut down to another tank's number. An empty label has no pieces and gives 0.
        for (const QString& pedaco : rotulo.split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
            bool ok = false;
            const uint numero = pedaco.trimmed().toUInt(&ok);
            if (!ok || numero > 255)
                throw Erro::doRuntime(ErroNumero::TipoIncompativel);
            BOTanque tanque;
            tanque.setObBOSistema(ObBOSistema());
            tanque.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
            tanque.ObVO().No_Tanque = static_cast<uint8_t>(numero);
            abrirConexao("ObterCapacidadeTanque");
            tanque.Consultar(false);
            fecharConexao("ObterCapacidadeTanque");
            capacidade = static_cast<float>((Currency::deDouble(capacidade) + tanque.ObVO().Qt_Capacidade).paraDouble());
        }
        return capacidade;
    });
}

double BOLmc::CalculaComprasNoCardex()
{
    return protegido("CalculaComprasNoCardex", [&] {
        db::Recordset rs = dal().rsComprasNoCardex();
        return rs.Eof() ? 0.0 : numeroOuZero(rs.valor(QStringLiteral("SomaDeQt_Unidade")));
    });
}

void BOLmc::AtualizarProduto()
{
    naConexao("AtualizarProduto", [&] {
        const int32_t empresa = sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        VOProduto& produto = m_produto->ObVO();
        // The company compared and loaded is the system's, not the one in the record. With the
        // same product and company already loaded nothing is read, which keeps repeated calls to
        // ObBOProduto cheap.
        if (produto.Cd_Produto == ObVO().Cd_Produto && produto.Cd_PessoaUsuaria == empresa)
            return;
        m_produto->setObBOSistema(ObBOSistema());
        produto.Default();
        produto.Cd_PessoaUsuaria = empresa;
        produto.Cd_Produto = ObVO().Cd_Produto;
        try {
            m_produto->Consultar(true, true);
        } catch (const Erro& e) {
            // A missing key, a missing product or a refused one is not an error for the page: the
            // caller goes on with the product object as it stands. Other errors, such as a failed
            // connection, still leave.
            if (e.numero() != ErroNumero::Validacao && e.numero() != ErroNumero::ChaveNaoInformada &&
                e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
        }
    });
}

bool BOLmc::colunaPositiva(int n) const { return campo("Qt_EstFecTanq", n).paraDouble() > 0; }

bool BOLmc::colunaNegativa(int n) const
{
    // Marks a column that opened with stock and closed with none: an opening of 3000 and a closing
    // of 0 counts, while a column at 0 on both sides is merely unused and does not.
    return campo("Qt_EstAbeTanq", n).paraDouble() > 0 && !(campo("Qt_EstFecTanq", n).paraDouble() > 0);
}

QString BOLmc::rotulosDasColunas(bool (BOLmc::*coluna)(int) const) const
{
    QStringList rotulos;
    for (int n = 1; n <= colunasDeTanque; ++n)
        if ((this->*coluna)(n))
            rotulos << campo("Nm_EstFecTanq", n).paraString().trimmed();
    return rotulos.join(QStringLiteral(", "));
}

bool BOLmc::existeColuna(bool (BOLmc::*coluna)(int) const) const
{
    for (int n = 1; n <= colunasDeTanque; ++n)
        if ((this->*coluna)(n))
            return true;
    return false;
}

bool BOLmc::existeTanquePositivo() const { return existeColuna(&BOLmc::colunaPositiva); }

QString BOLmc::tanquePositivo() const { return rotulosDasColunas(&BOLmc::colunaPositiva); }

bool BOLmc::existeTanqueNegativo() const { return existeColuna(&BOLmc::colunaNegativa); }

QString BOLmc::tanqueNegativo() const { return rotulosDasColunas(&BOLmc::colunaNegativa); }

QString BOLmc::motivoPerdasSobrasAcimaPermitido() const
{
    // One column emptied while another still holds stock suggests that a delivery was keyed to the
    // wrong tank, so the text names both groups and the litres to move, whole and without sign: a
    // loss of 350.4 reads as 350. Without that pattern only the general cause is given.
    if (ObVO().Qt_EstoqueEscritural > 0 && existeTanquePositivo() && existeTanqueNegativo())
        return QStringLiteral("digitado incorretamente o tanque de descarga na nota fiscal de entrada, reduzir ") +
               QString::number(static_cast<qint64>(std::abs(litrosInteiros(ObVO().Qt_PerdasSobras)))) +
               QStringLiteral(" litros no(s) tanque(s) ") + tanquePositivo() + QStringLiteral(" e transferir para ") +
               tanqueNegativo();
    return QStringLiteral("Nota fiscal de entrada não digitada ou diferença alta entre estoque físico e estoque do "
                          "sistema");
}

bool BOLmc::Existe()
{
    return protegido("Existe", [&] {
        // With the reading mode Validar returns at once, so asking whether a page exists is not
        // refused on a closed day.
        Validar(false, Tp_EdicaoConsulta);
        return dal().Existe();
    });
}

void BOLmc::Alterar(bool Ic_Validar, bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, bool Ic_Salvando)
{
    protegido("Alterar", [&] {
        if (Ic_Validar)
            Validar(Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, Tp_EdicaoAlteracao);
        // The signal follows the write, so listeners hear of a change only after the data layer
        // has returned without raising.
        dal().Alterar(Ic_Salvando);
        emit RegistroAlterado();
    });
}

void BOLmc::Incluir(bool Ic_Validar, bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida)
{
    protegido("Incluir", [&] {
        if (Ic_Validar)
            Validar(Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, Tp_EdicaoInclusao);
        dal().Incluir();
        emit RegistroIncluido();
    });
}

void BOLmc::Salvar(bool Ic_Validar, bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida)
{
    protegido("Salvar", [&] {
        // Updating comes first, and only a missing key or missing row turns it into an insertion.
        // A page refused by its rules is not inserted instead. When the insertion does follow, the
        // rules run a second time, and listeners get RegistroIncluido before RegistroSalvo.
        try {
            Alterar(Ic_Validar, Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, true);
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::ChaveNaoInformada && e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            Incluir(Ic_Validar, Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida);
        }
        emit RegistroSalvo();
    });
}

// ---- the day's generation ---------------------------------------------------

bool BOLmc::diaFechado(QString& Ds_Resultado)
{
    abrirConexao("diaFechado");
    const QDateTime ultimo = sistema().ObBOEmpresaUsuaria().ConsultarUltimoFechamento();
    fecharConexao("diaFechado");
    if (depoisDoFechamento(ObVO().Dt_Lmc, ultimo))
        return false;
    // The notice is added only when the text does not hold it yet, so several steps reporting into
    // one text show it once. Unlike conferirDiaAberto this reports the closed day and returns True
    // rather than raising.
    if (!Ds_Resultado.contains(textoDiaFechado()))
        acrescentarLinha(Ds_Resultado, textoDiaFechado());
    return true;
}

bool BOLmc::calcularEstoqueRelatando(bool Ic_DentroDeFecDiario, const QDateTime& ultimo, QString& Ds_Resultado)
{
    // A refused stock row becomes a line of the report and False. A plain False from the
    // calculation passes through without a line, and errors of other kinds still leave.
    try {
        return calcularEstoqueAte(Ic_DentroDeFecDiario, ultimo, nullptr);
    } catch (const Erro& e) {
        if (e.numero() != ErroNumero::Validacao)
            throw;
        acrescentarLinha(Ds_Resultado, e.descricao());
        return false;
    }
}

bool BOLmc::GerarLmcParaTodosProdutos(const QDateTime& Dt_Lmc,
                                      bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, QString& Ds_Resultado)
{
    return protegido(membroGerar, [&] {
        // Tested before anything is removed, so a closed day keeps its bookings. This test and the
        // removal below read the day from the record, not from the parameter, so the caller must
        // have set Dt_Lmc and the company in ObVO() to the same day and company.
        if (diaFechado(Ds_Resultado))
            return false;
        bool resultado = true;
        abrirConexao(membroGerar);
        ExcluirPerdasESobrasDoCardex();
        fecharConexao(membroGerar);
        // The days before this one may hold bookings of their own pages, and
        // this one those of its previous generation, now removed.
        if (!calcularEstoqueRelatando(false, Data::semHora(Dt_Lmc), Ds_Resultado))
            return false;
        // The fuels are listed once, before the first page: gerarPagina resets the record whose
        // company filters the list. A page that fails makes the result False but the remaining
        // fuels are still generated.
        for (const Combustivel& combustivel : RetornarTodosCombustiveis()) {
            if (!gerarPagina(combustivel, Dt_Lmc, Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, Ds_Resultado))
                resultado = false;
            PontoDeParada::aqui("BOLmc.GerarLmcParaTodosProdutos.pagina");
        }
        // The pages have just booked losses and gains, so the stock of the open days is calculated
        // again, this time up to today. A failure here makes the result False; this method does
        // not withdraw the pages already stored.
        if (!calcularEstoqueRelatando(true, hoje(), Ds_Resultado))
            resultado = false;
        return resultado;
    });
}

// Only the record's company: the query lists the fuels of every company.
std::vector<BOLmc::Combustivel> BOLmc::RetornarTodosCombustiveis()
{
    abrirConexao(membroGerar);
    db::Recordset rs = dal().rsCombustiveis();
    fecharConexao(membroGerar);
    std::vector<Combustivel> combustiveis;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t empresa = rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
        if (empresa == ObVO().Cd_PessoaUsuaria)
            combustiveis.push_back({empresa, rs.valor(QStringLiteral("Cd_Produto")).paraLong(),
                                    rs.valor(QStringLiteral("Nm_Produto")).paraString()});
    }
    return combustiveis;
}

bool BOLmc::gerarPagina(const Combustivel& combustivel, const QDateTime& Dt_Lmc,
                        bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, QString& Ds_Resultado)
{
    bool Ic_Validar = true;
    VOLMC& vo = ObVO();
    // The record is reused for every fuel, so it is cleared first. Without this a fuel with one
    // receipt would keep the second receipt of the fuel before it. The key has to be set again
    // after the clearing.
    vo.Default();
    vo.Cd_PessoaUsuaria = combustivel.Cd_PessoaUsuaria;
    vo.Cd_Produto = combustivel.Cd_Produto;
    vo.Dt_Lmc = Dt_Lmc;
    // Each step needs the ones before it: the book stock rests on the
    // available volume and the day's sales, the closing stock on the book.
    if (!BuscaValoresIniciaisDoLmcAnterior() || !BuscaCompras() || !CalculaVolumeRecebidoEDisponivel() ||
        !BuscaVendaDoDiaPorBico() || !CalculaVendaDoDia() || !CalculaEstoqueEscritural())
        return false;
    ObterPrecos();
    // The closing stock comes last because it also writes to the ledger and to the pending
    // differences. A step that returns False before it leaves no booking behind for this fuel.
    if (!CalculaVendaEmMoeda() || !CalculaVendaAcumuladaNoMesEmMoeda() || !CalcularEstoqueDeFechamento(Ic_Validar))
        return false;
    return salvarPagina(combustivel, Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, Ds_Resultado);
}

// A page refused by its rules is reported and stored without them.
bool BOLmc::salvarPagina(const Combustivel& combustivel, bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida,
                         QString& Ds_Resultado)
{
    abrirConexao(membroGerar);
    // Asked once, so that the attempt with rules and the one without take the same path. Alterar
    // and Incluir run the rules before they call the data layer, so a page refused by them has not
    // been written when the second attempt starts.
    const bool existe = Existe();
    const auto gravar = [&](bool Ic_Validar) {
        if (existe)
            Alterar(Ic_Validar, Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida, false);
        else
            Incluir(Ic_Validar, Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida);
    };
    bool validada = true;
    try {
        gravar(true);
    } catch (const Erro& e) {
        if (e.numero() != ErroNumero::Validacao)
            throw;
        acrescentarLinha(Ds_Resultado,
                         QStringLiteral("Produto:") + combustivel.Nm_Produto + QStringLiteral(" - ") + e.descricao());
        validada = false;
        gravar(false);
    }
    fecharConexao(membroGerar);
    return validada;
}

bool BOLmc::BuscaValoresIniciaisDoLmcAnterior()
{
    return protegido("BuscaValoresIniciaisDoLmcAnterior", [&] {
        VOLMC& vo = ObVO();
        // Yesterday is read through an object of its own, because the record being filled already
        // holds the new page's key.
        BOLmc anterior;
        anterior.setObBOSistema(ObBOSistema());
        anterior.ObVO().Cd_PessoaUsuaria = vo.Cd_PessoaUsuaria;
        anterior.ObVO().Cd_Produto = vo.Cd_Produto;
        anterior.ObVO().Dt_Lmc = vo.Dt_Lmc.addDays(-1);
        try {
            abrirConexao("BuscaValoresIniciaisDoLmcAnterior");
            anterior.Consultar(false);
            fecharConexao("BuscaValoresIniciaisDoLmcAnterior");
        } catch (const Erro& e) {
            // The error keeps its number and only gains the product in its description, so the
            // user can tell which fuel's previous page could not be read.
            Erro erro = e;
            erro.setDescricao(e.descricao() + QStringLiteral(" Erro na consulta do Lmc Anterior, Produto:") +
                              QString::number(vo.Cd_Produto));
            throw erro;
        }
        const VOLMC& previa = anterior.ObVO();
        // Numbering starts again at 2 on the first day of each month and otherwise follows
        // yesterday's page: after page 2 comes page 3. The largest 16-bit number is tested before
        // adding, since 32767 + 1 would not fit the field.
        if (vo.Dt_Lmc.date().day() == 1) {
            vo.No_Pagina = 2;
        } else {
            if (previa.No_Pagina == std::numeric_limits<int16_t>::max())
                throw Erro::doRuntime(ErroNumero::Overflow);
            vo.No_Pagina = static_cast<int16_t>(previa.No_Pagina + 1);
        }
        // Yesterday's closing becomes today's opening, column by column. The closing label is
        // carried too, but not the closing stock, which fecharSistema works out later.
        for (int n = 1; n <= colunasDeTanque; ++n) {
            definirCampo("Nm_EstAbeTanq", n, anterior.campo("Nm_EstFecTanq", n));
            definirCampo("Qt_EstAbeTanq", n, anterior.campo("Qt_EstFecTanq", n));
            definirCampo("Nm_EstFecTanq", n, anterior.campo("Nm_EstFecTanq", n));
        }
        vo.Qt_TotEstAbertura = previa.Qt_TotEstFechamento;
        // The closing totaliser is copied to both ends, so a nozzle without sales today shows an
        // unmoved totaliser and a difference of 0 in conferirEncerrantes. The nozzle numbers also
        // come only from here, so a nozzle has to be on yesterday's page to be looked up today.
        for (int n = 1; n <= linhasDeBico; ++n) {
            definirCampo("No_EncAbe", n, anterior.campo("No_EncFec", n));
            definirCampo("No_Bico", n, anterior.campo("No_Bico", n));
            definirCampo("No_EncFec", n, anterior.campo("No_EncFec", n));
            definirCampo("No_Tanque", n, anterior.campo("No_Tanque", n));
        }
        return true;
    });
}

bool BOLmc::BuscaCompras()
{
    return protegido("BuscaCompras", [&] {
        db::Recordset rs = lerNoColchete("BuscaCompras", [&] { return dal().rsCompras(); });
        for (int n = 1; !rs.Eof(); rs.MoveNext(), ++n) {
            // Tested before the slot is written, because the record has no seventh set of receipt
            // fields. Six receipts fill the page exactly; the seventh row raises.
            if (n > colunasDeTanque)
                throw Erro(maisDeSeisDescargas,
                           QStringLiteral("É permitido no máximo 6 descargas no LMC, tente resolver problema reduzindo os "
                                          "lançamentos."),
                           QStringLiteral("BOLmc.BuscaCompras"));
            definirCampo("No_NF", n, Variant(rs.valor(QStringLiteral("No_Nota")).paraLong()));
            definirCampo("Dt_NF", n, rs.valor(QStringLiteral("Dt_Emissao")));
            definirCampo("No_TanqDes", n,
                         Variant(static_cast<uint8_t>(rs.valor(QStringLiteral("No_Tanque")).paraLong())));
            definirCampo("Qt_VolumeRec", n, Variant(numeroOuZero(rs.valor(QStringLiteral("Qt_UnidadeDescarga")))));
        }
        return true;
    });
}

bool BOLmc::CalculaVolumeRecebidoEDisponivel()
{
    VOLMC& vo = ObVO();
    // An opening stock of 10000 with receipts of 5000 and 3000 gives 8000 received and 18000
    // available. BuscaCompras must have filled the slots by now.
    vo.Qt_TotVolumeRec = soma("Qt_VolumeRec", colunasDeTanque);
    vo.Qt_VolumeDisp = vo.Qt_TotVolumeRec + vo.Qt_TotEstAbertura;
    return true;
}

bool BOLmc::BuscaVendaDoDiaPorBico()
{
    return protegido("BuscaVendaDoDiaPorBico", [&] {
        for (int n = 1; n <= linhasDeBico; ++n) {
            const auto bico = static_cast<uint8_t>(campo("No_Bico", n).paraLong());
            // Zero marks an unused row of the page. A nozzle without rows for the day is skipped
            // as well and keeps the totaliser and tank label carried from yesterday.
            if (bico == 0)
                continue;
            db::Recordset rs =
                lerNoColchete("BuscaVendaDoDiaPorBico", [&] { return dal().rsVendaDoBicoNoDia(bico); });
            if (rs.RecordCount() == 0)
                continue;
            // The closing totaliser is taken from the last row, so it rests on the order in which
            // the query returns the day's rows.
            rs.MoveLast();
            definirCampo("No_EncFec", n, Variant(numeroOuZero(rs.valor(QStringLiteral("No_EncerranteFechamento")))));
            definirCampo("No_Tanque", n, Variant(TanquesLigadosAoBico(bico)));
            definirCampo("Qt_Afericoes", n, Variant(AfericoesDoBico(bico)));
            definirCampo("Qt_Venda", n, Variant(VendasDoBico(bico)));
        }
        return true;
    });
}

namespace {
// The tank numbers of a query's rows joined by "-".
QString rotuloDosTanques(db::Recordset& rs)
{
    // Builds labels such as "1-2", the form ObterCapacidadeTanque splits again; changing the
    // separator in one place means changing it in the other. No rows give an empty label.
    QStringList numeros;
    for (; !rs.Eof(); rs.MoveNext())
        numeros << QString::number(rs.valor(QStringLiteral("No_Tanque")).paraLong());
    return numeros.join(QLatin1Char('-'));
}

double somaOuZero(db::Recordset& rs, const QString& coluna) { return rs.Eof() ? 0.0 : numeroOuZero(rs.valor(coluna)); }
}  // namespace

QString BOLmc::TanquesLigadosAoBico(uint8_t Cd_Bomba)
{
    return protegido("TanquesLigadosAoBico", [&] {
        db::Recordset rs = lerNoColchete("TanquesLigadosAoBico", [&] { return dal().rsTanquesLigadosAoBico(Cd_Bomba); });
        return rotuloDosTanques(rs);
    });
}

double BOLmc::AfericoesDoBico(uint8_t Cd_Bomba)
{
    return protegido("AfericoesDoBico", [&] {
        db::Recordset rs =
            lerNoColchete("AfericoesDoBico", [&] { return dal().rsSomaDasAfericoesDoBicoNoDia(Cd_Bomba); });
        return somaOuZero(rs, QStringLiteral("SomaQt_Litros"));
    });
}

double BOLmc::VendasDoBico(uint8_t Cd_Bomba)
{
    return protegido("VendasDoBico", [&] {
        db::Recordset rs = lerNoColchete("VendasDoBico", [&] { return dal().rsSomaDasVendasDoBicoNoDia(Cd_Bomba); });
        return somaOuZero(rs, QStringLiteral("SomaQt_Litros"));
    });
}

bool BOLmc::CalculaVendaDoDia()
{
    ObVO().Qt_VendaDia = soma("Qt_Venda", linhasDeBico);
    return true;
}

bool BOLmc::CalculaEstoqueEscritural()
{
    // What should be in the tanks by the books: 18000 available less 4000 sold leaves 14000. The
    // closing stock is later measured against this figure to find the loss or gain.
    ObVO().Qt_EstoqueEscritural = ObVO().Qt_VolumeDisp - ObVO().Qt_VendaDia;
    return true;
}

void BOLmc::ObterPrecos()
{
    protegido("ObterPrecos", [&] {
        db::Recordset rs = lerNoColchete("ObterPrecos", [&] { return dal().rsPrecosCombustivel(); });
        QStringList precos;
        for (; !rs.Eof(); rs.MoveNext())
            precos << FormatoBR::numero(numeroOuZero(rs.valor(QStringLiteral("Vl_Preco"))),
                                        QStringLiteral("###,###,#0.00#"))
                          .trimmed();
        // All prices the query returns share one text, separated by semicolons inside parentheses.
        // Without any price the text is just the two parentheses, and the page is still generated.
        ObVO().Ds_Precos = QStringLiteral("(") + precos.join(QStringLiteral("; ")) + QStringLiteral(")");
    });
}

bool BOLmc::CalculaVendaEmMoeda()
{
    return protegido("CalculaVendaEmMoeda", [&] {
        db::Recordset rs = lerNoColchete("CalculaVendaEmMoeda",
                                         [&] { return dal().rsSomaDosValoresVendidosDoProdutoNoDiaEmMoeda(); });
        ObVO().Vl_VendasDia = somaOuZero(rs, QStringLiteral("SomaDeVl_Venda"));
        return true;
    });
}

bool BOLmc::CalculaVendaAcumuladaNoMesEmMoeda()
{
    return protegido("CalculaVendaAcumuladaNoMesEmMoeda", [&] {
        db::Recordset rs = lerNoColchete("CalculaVendaAcumuladaNoMesEmMoeda",
                                         [&] { return dal().rsSomaDosValoresVendidosDoProdutoNoMesEmMoeda(); });
        ObVO().Vl_VendasAcuMes = somaOuZero(rs, QStringLiteral("SomaDeVl_Venda"));
        return true;
    });
}

// ---- the closing stock and its losses and gains -----------------------------

bool BOLmc::CalcularEstoqueDeFechamento(bool&)
{
    return protegido(membroFechamento, [&] {
        db::Recordset rs = lerNoColchete(membroFechamento, [&] { return dal().rsSistemasDeTubulacaoDoProduto(); });
        // The query gives no order; the code keeps the columns stable.
        std::vector<std::pair<uint8_t, double>> sistemas;
        for (; !rs.Eof(); rs.MoveNext())
            sistemas.emplace_back(static_cast<uint8_t>(rs.valor(QStringLiteral("Cd_SisTubulacao")).paraLong()),
                                  numeroOuZero(rs.valor(QStringLiteral("Qt_Diferenca"))));
        std::sort(sistemas.begin(), sistemas.end());
        int n = 1;
        for (const auto& [codigo, diferenca] : sistemas) {
            // There are only six tank columns, so a seventh pipe system has no field to go into.
            // By then the first six have already been booked, and undoing them is left to the
            // surrounding transaction, if there is one.
            if (n > colunasDeTanque)
                throw Erro::doRuntime(ErroNumero::PropriedadeInexistente);
            // This call also books the loss or gain and changes the pending difference, so the
            // method cannot simply be repeated for the same day: the earlier bookings have to be
            // removed first.
            definirCampo("Qt_EstFecTanq", n, Variant(fecharSistema(n, codigo, diferenca)));
            ++n;
        }
        VOLMC& vo = ObVO();
        vo.Qt_TotEstFechamento = soma("Qt_EstFecTanq", colunasDeTanque);
        vo.Qt_EstoqueFechamento = vo.Qt_TotEstFechamento;
        // Negative is a loss, positive a gain: tanks closing at 13950 against a book stock of
        // 14000 give -50.
        vo.Qt_PerdasSobras = vo.Qt_EstoqueFechamento - vo.Qt_EstoqueEscritural;
        return true;
    });
}

// Each day releases at most the tolerated share of the pending difference;
// every tank takes the strapping volume next to its share of the target.
double BOLmc::fecharSistema(int n, uint8_t Cd_SisTubulacao, double Qt_Diferenca)
{
    definirCampo("Nm_EstFecTanq", n, Variant(TanquesLigadosAoSistemaDeTubulacao(Cd_SisTubulacao)));
    const double escritural = BuscarEstoqueParaSistemaDeTubulacao(Cd_SisTubulacao);
    // With a book stock of 10000 and a rate of 0.6 the tolerance is 60. A pending difference of
    // 100 then applies 60 and aims at 10060. If the strapping table gives 10058, a gain of 58 is
    // booked and 42 stays pending for later days.
    const double tolerancia = escritural * sistema().ObBOEmpresaUsuaria().ObVO().Tx_MaxPerdaSobra.paraDouble() / 100;
    const double aplicada = std::abs(Qt_Diferenca) < tolerancia ? std::abs(Qt_Diferenca) : tolerancia;
    double restante = escritural;
    double encontrado = 0;
    db::Recordset tanques =
        lerNoColchete(membroFechamento, [&] { return dal().rsTanquesLigadosAoSistemaDeTubulacao(Cd_SisTubulacao); });
    // Tanks are filled in turn up to their capacity. For 25000 litres and 100 to apply, with two
    // tanks of 15000, the first target is 15000 and the second 10100. The walk stops once nothing
    // is left. A book stock of zero or less asks no tank and closes at 0, so -50 is booked as a
    // gain of 50.
    for (; !tanques.Eof() && restante > 0; tanques.MoveNext()) {
        const auto tanque = static_cast<uint8_t>(tanques.valor(QStringLiteral("No_Tanque")).paraLong());
        const double capacidade = numeroOuZero(tanques.valor(QStringLiteral("Qt_Capacidade")));
        const double alvo = std::min(Qt_Diferenca >= 0 ? restante + aplicada : restante - aplicada, capacidade);
        // The sign of the pending difference picks the bound: a gain passes the target as the
        // maximum, a loss as the minimum, and the other bound is 0.
        const double estoque = Qt_Diferenca >= 0 ? BuscarEstoqueParaTanque(tanque, alvo, 0)
                                                 : BuscarEstoqueParaTanque(tanque, 0, alvo);
        restante -= estoque;
        encontrado += estoque;
    }
    // Rounding noise the stored stock could not show is treated as no difference, otherwise it
    // would create a ledger row of practically nothing.
    const double diferenca = foraDoEstoque(escritural, encontrado - escritural) ? 0 : encontrado - escritural;
    lancarPerdaOuSobra(Cd_SisTubulacao, diferenca);
    // A remainder too small for the stock is cleared with the rest. With 58.0004 pending and 58
    // booked at 10058 litres, the 0.0004 left would not change the float, so the whole pending
    // amount is taken off instead of leaving a crumb for tomorrow.
    const bool nadaPendente = foraDoEstoque(encontrado, Qt_Diferenca - diferenca);
    ajustarDiferencaPendente(ObVO().Cd_PessoaUsuaria, Cd_SisTubulacao, nadaPendente ? -Qt_Diferenca : -diferenca);
    return encontrado;
}

void BOLmc::lancarPerdaOuSobra(uint8_t Cd_SisTubulacao, double diferenca)
{
    if (diferenca == 0)
        return;
    BOCardex cardex;
    cardex.setObBOSistema(ObBOSistema());
    VOCardex& lancamento = cardex.ObVO();
    lancamento.Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
    lancamento.Cd_Produto = ObVO().Cd_Produto;
    lancamento.Cd_SisTubulacao = Cd_SisTubulacao;
    lancamento.Dt_Emissao = ObVO().Dt_Lmc;
    lancamento.setNm_Doc(diferenca > 0 ? QStringLiteral("SOBRA") : QStringLiteral("PERDA"));
    lancamento.No_Tipo = diferenca > 0 ? Sobras : Perdas;
    // The quantity is stored without sign and the type alone tells loss from gain.
    // ExcluirPerdasESobrasDoCardex depends on this type, and on the pipe system set above, to give
    // the amount back.
    lancamento.Qt_Unidade = std::abs(diferenca);
    lancamento.Vl_Unitario = 0;
    abrirConexao(membroFechamento);
    cardex.Incluir(false);
    fecharConexao(membroFechamento);
    PontoDeParada::aqui("BOLmc.CalcularEstoqueDeFechamento.lancamento");
}

void BOLmc::ajustarDiferencaPendente(int32_t Cd_PessoaUsuaria, uint8_t Cd_SisTubulacao, double quantidade)
{
    BOSisTubulacao sistemaDeTubulacao;
    sistemaDeTubulacao.setObBOSistema(ObBOSistema());
    sistemaDeTubulacao.ObVO().Cd_PessoaUsuaria = Cd_PessoaUsuaria;
    sistemaDeTubulacao.ObVO().Cd_SisTubulacao = Cd_SisTubulacao;
    abrirConexao(membroFechamento);
    // The stored row is read just before the signed amount is added, so the change builds on
    // earlier adjustments to the same system instead of overwriting them.
    sistemaDeTubulacao.Consultar(false);
    sistemaDeTubulacao.ObVO().Qt_Diferenca += quantidade;
    sistemaDeTubulacao.Alterar(false);
    fecharConexao(membroFechamento);
}

QString BOLmc::TanquesLigadosAoSistemaDeTubulacao(uint8_t Cd_SisTubulacao)
{
    return protegido("TanquesLigadosAoSistemaDeTubulacao", [&] {
        db::Recordset rs = lerNoColchete("TanquesLigadosAoSistemaDeTubulacao", [&] {
            return dal().rsTanquesLigadosAoSistemaDeTubulacao(Cd_SisTubulacao);
        });
        return rotuloDosTanques(rs);
    });
}

double BOLmc::BuscarEstoqueParaSistemaDeTubulacao(uint8_t Cd_SisTubulacao)
{
    return protegido("BuscarEstoqueParaSistemaDeTubulacao", [&] {
        db::Recordset rs = lerNoColchete("BuscarEstoqueParaSistemaDeTubulacao",
                                         [&] { return dal().EstoqueParaSistemaDeTubulacao(Cd_SisTubulacao); });
        return somaOuZero(rs, QStringLiteral("Qt_Estoque"));
    });
}

// A tank whose strapping table gives no volume counts its target: with the
// 0 of the other bound the whole book stock would be booked as a loss.
double BOLmc::BuscarEstoqueParaTanque(uint8_t No_Tanque, double Qt_EstoqueMaximo, double Qt_EstoqueMinimo)
{
    return protegido("BuscarEstoqueParaTanque", [&] {
        // Callers give one bound and leave the other at 0, so the non-zero one is the target
        // whichever direction applies.
        const double alvo = Qt_EstoqueMaximo > 0 ? Qt_EstoqueMaximo : Qt_EstoqueMinimo;
        // An exact strapping volume wins over the neighbouring step. A target of 10060.3 is looked
        // up as it stands and then as 10060 before the query with bounds is tried.
        for (const double litros : {alvo, litrosInteiros(alvo)}) {
            if (const std::optional<double> volume = volumeDaMedida(No_Tanque, litros))
                return *volume;
        }
        db::Recordset rs = lerNoColchete("BuscarEstoqueParaTanque", [&] {
            return dal().EstoqueParaTanque(No_Tanque, Qt_EstoqueMaximo, Qt_EstoqueMinimo);
        });
        if (rs.Eof())
            return litrosInteiros(Qt_EstoqueMaximo);
        const Variant litros = rs.valor(QStringLiteral("Qt_Litros"));
        if (litros.ehNull())
            return litrosInteiros(Qt_EstoqueMaximo != 0 ? Qt_EstoqueMaximo : Qt_EstoqueMinimo);
        return litros.paraDouble();
    });
}

// A tank measured at one of its strapping volumes stays there: the
// lookup's strict bound would move it a step away every day. The target
// is taken as it stands (a volume with decimals), then to whole litres.
// The pipe system's stock and a measure are kept in single precision: a
// target that is a volume as a float holds it closes on that volume.
std::optional<double> BOLmc::volumeDaMedida(uint8_t No_Tanque, double litros)
{
    // The target can fall below zero when the loss to apply is larger than what is left for this
    // tank: 10 litres remaining less 60 gives -50, and no strapping volume can match that.
    if (litros < 0)
        return std::nullopt;
    constexpr double casaGuardada = 0.00005;  // half the table's fourth decimal
    const auto simples = static_cast<float>(litros);
    // The query only narrows the rows; the loop decides. The margin is half the fourth decimal
    // plus one float step, about 0.00103 at 10000 litres, wide enough for both tests below.
    const double margem = casaGuardada + (std::nextafter(simples, std::numeric_limits<float>::infinity()) - simples);
    db::Recordset rs = lerNoColchete("BuscarEstoqueParaTanque",
                                     [&] { return dal().VolumesDaMedida(No_Tanque, litros, margem); });
    for (; !rs.Eof(); rs.MoveNext()) {
        const double volume = rs.valor(QStringLiteral("Qt_Litros")).paraDouble();
        // Either test is enough. A volume of 10000.0004 is too far from 10000 for the first one
        // but becomes the same float, so it is accepted. The first matching row is returned.
        if (std::abs(volume - litros) <= casaGuardada || static_cast<float>(volume) == simples)
            return volume;
    }
    return std::nullopt;
}

// A removed booking gives its amount back to its pipe system's pending
// difference, so a day generated again books the same amount again.
bool BOLmc::ExcluirPerdasESobrasDoCardex()
{
    return protegido("ExcluirPerdasESobrasDoCardex", [&] {
        // The day comes from the record, while the company of each removal and adjustment comes
        // from the row itself.
        db::Recordset rs = dal().rsPerdasESobrasDoCardex(ObVO().Dt_Lmc);
        BOCardex cardex;
        cardex.setObBOSistema(ObBOSistema());
        for (; !rs.Eof(); rs.MoveNext()) {
            const int32_t empresa = rs.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
            cardex.ObVO().Cd_PessoaUsuaria = empresa;
            cardex.ObVO().Cd_LancamentoCardex = rs.valor(QStringLiteral("Cd_LancamentoCardex")).paraLong();
            cardex.Excluir();
            const int32_t tipo = rs.valor(QStringLiteral("No_Tipo")).paraLong();
            const Variant sistemaDoLancamento = rs.valor(QStringLiteral("Cd_SisTubulacao"));
            // A booking without a pipe system reads as 0. It is removed like the others, but there
            // is no pending difference to give its amount back to.
            const auto codigo = static_cast<uint8_t>(numeroOuZero(sistemaDoLancamento));
            if ((tipo == Sobras || tipo == Perdas) && codigo != 0) {
                const double quantidade = numeroOuZero(rs.valor(QStringLiteral("Qt_Unidade")));
                // Mirrors fecharSistema: booking a gain of 58 took the pending amount from 100 to
                // 42, and removing it adds 58 again. For a loss of 40 booked against -100, leaving
                // -60, the removal subtracts 40 and restores -100.
                ajustarDiferencaPendente(empresa, codigo, tipo == Sobras ? quantidade : -quantidade);
            }
        }
        return true;
    });
}

// ---- the pipe systems' daily stock -------------------------------------------

bool BOLmc::CalcularEstoqueSistemaTubulacao(bool Ic_DentroDeFecDiario, bool Ic_CalcularSomenteDataDoFechamentoDiario,
                                            QString&, Andamento* ObAndamento)
{
    // The range always starts on the first open day; the switch only chooses whether it ends there
    // too or runs on to today.
    const QDateTime ultimo = Ic_CalcularSomenteDataDoFechamentoDiario ? diaAposOFechamento() : hoje();
    return calcularEstoqueAte(Ic_DentroDeFecDiario, ultimo, ObAndamento);
}

QDateTime BOLmc::diaAposOFechamento()
{
    // Uses the company object as it is loaded and reads nothing, so a closing date changed
    // elsewhere is seen only after the company has been read again.
    return Data::semHora(sistema().ObBOEmpresaUsuaria().ObVO().Dt_UltimoFechamento).addDays(1);
}

QDateTime BOLmc::hoje() { return Data::semHora(Relogio::atual().agora()); }

bool BOLmc::calcularEstoqueAte(bool Ic_DentroDeFecDiario, const QDateTime& ultimo, Andamento* ObAndamento)
{
    return protegido("CalcularEstoqueSistemaTubulacao", [&] {
        BOEstoqueSisTubulacao estoque;
        estoque.setObBOSistema(ObBOSistema());
        const QDateTime primeiro = diaAposOFechamento();
        const qint64 dias = primeiro.daysTo(ultimo);
        bool resultado = true;
        // Days go forward from the first open one and stop at the first that returns False,
        // leaving later days as they were. A last day before the first open one means no pass at
        // all and a result of True.
        for (QDateTime d = primeiro; d <= ultimo && resultado; d = d.addDays(1)) {
            if (ObAndamento) {
                ObAndamento->setCaption(QStringLiteral("Calculando estoque de combustíveis"));
                ObAndamento->setAcao(QStringLiteral("Calculando estoque de combustíveis em:") +
                                     FormatoBR::data(d, QStringLiteral("dd/mm/yyyy")));
                // A one-day range shows its bar full rather than 0 of 0.
                const double maximo = dias > 0 ? static_cast<double>(dias) : 1.0;
                // Counts the days already behind: in a range with four days between its ends, the
                // third day has two ahead of it and shows 2 of 4, or 50%. The last day reaches
                // 100%.
                const double feito = dias > 0 ? static_cast<double>(dias - d.daysTo(ultimo)) : 1.0;
                ObAndamento->setProgressoMax(static_cast<float>(maximo));
                ObAndamento->setProgressoValue(static_cast<float>(feito));
                ObAndamento->setPercentual(FormatoBR::numero(100 * feito / maximo, QStringLiteral("###")) +
                                           QStringLiteral("%"));
                Relogio::atual().cederInterface();
                ObAndamento->Refresh();
                ObAndamento->setIc_MostrarBotaoCancelamento(true);
                ObAndamento->Play();
            }
            VOEstoqueSisTubulacao& vo = estoque.ObVO();
            vo.Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
            vo.Dt_Estoque = d;
            // Only the first open day can carry the mark, and only when the caller says it runs
            // inside the day closing; the later days of the same walk are ordinary.
            vo.Fl_CalcFecDiario = Ic_DentroDeFecDiario && d == diaAposOFechamento();
            resultado = estoque.CalcularESalvarEstoqueTodosSistemasDeTubulacao(Ic_DentroDeFecDiario);
        }
        fecharConexao("CalcularEstoqueSistemaTubulacao");
        return resultado;
    });
}

// ---- the removal ---------------------------------------------------------------

bool BOLmc::ExcluirLmcParaTodosProdutos(const QDateTime& Dt_Lmc, QString& Ds_Resultado)
{
    return protegido("ExcluirLmcParaTodosProdutos", [&] {
        // The order matches the generation: test the day, take back its bookings while the record
        // still names the day, then recalculate the stock without them. As there, the caller's
        // record must hold the same day as the parameter.
        if (diaFechado(Ds_Resultado))
            return false;
        abrirConexao("ExcluirLmcParaTodosProdutos");
        ExcluirPerdasESobrasDoCardex();
        fecharConexao("ExcluirLmcParaTodosProdutos");
        // A refused stock row is reported and the removal goes on.
        const bool resultado = calcularEstoqueRelatando(false, Data::semHora(Dt_Lmc), Ds_Resultado);
        // The list is complete before the first pass clears the record. The company, product and
        // day are set again for each fuel because they are the key of the page to remove.
        for (const Combustivel& combustivel : RetornarTodosCombustiveis()) {
            VOLMC& vo = ObVO();
            vo.Default();
            vo.Cd_PessoaUsuaria = combustivel.Cd_PessoaUsuaria;
            vo.Cd_Produto = combustivel.Cd_Produto;
            vo.Dt_Lmc = Dt_Lmc;
            abrirConexao("ExcluirLmcParaTodosProdutos");
            Excluir();
            fecharConexao("ExcluirLmcParaTodosProdutos");
        }
        // False here tells only that the stock calculation failed or was refused; the pages of all
        // listed fuels have been through the removal by then.
        return resultado;
    });
}
