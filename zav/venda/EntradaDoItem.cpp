#include "EntradaDoItem.h"

#include "BOAbastecimento.h"
#include "BOBomba.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemCupomFiscal.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "CupomFiscal.h"
#include "Currency.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "MesclaDePendentes.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "TextosECF.h"
#include "Twips.h"
#include "VOAbastecimento.h"
#include "VOBomba.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemCupomFiscal.h"
#include "VOProduto.h"
#include "VOSistema.h"
#include "Variant.h"
#include "Vexo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Combustivel = QStringLiteral("COMBUSTÍVEL");
const QString Produto = QStringLiteral("PRODUTO");
const QString PadraoPreco = QStringLiteral("###,###,##0.00#");
const QString PadraoTotal = QStringLiteral("###,###,##0.00");
const QString SoNumeros = QStringLiteral("Aqui so e permitido a digitacao de Números");

BOSistema& sistema()
{
    return Vexo::ObBOSistema();
}

int32_t empresa()
{
    return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
}

QString rotulo(const char* rotina)
{
    return QStringLiteral("CupomFiscal.%1").arg(QLatin1String(rotina));
}

// The errors of a key or a record that is not there, which the loads pass over.
bool semRegistro(const Erro& e)
{
    return e.numero() == ErroNumero::RegistroNaoEncontrado || e.numero() == ErroNumero::ChaveNaoInformada
        || e.numero() == ErroNumero::Validacao;
}

// Two decimals, a tie going to the even cent.
Currency centavos(const Currency& valor)
{
    return valor.arredondado(2);
}

// A price as the screen writes it unformatted: every digit, decimal comma.
QString semFormato(const Currency& valor)
{
    return FormatoBR::numero(valor, QString());
}

QString nomeOuNada(const Variant& nome)
{
    return nome.ehNull() ? QString() : nome.paraString();
}

// A dispensing the pump manager gave up carries figures nobody checked: the
// cashier sees so before the shift's name and confirms them at the pump.
QString quemDaEntrada(const db::Recordset& rs)
{
    const QString nome = nomeOuNada(rs.valor(QStringLiteral("Nm_Pessoa")));
    const Variant origem = rs.valor(QStringLiteral("Tp_OrigemRegistro"));
    if (origem.ehNull() || origem.paraLong() != Tp_OrigemRegistroPerdido)
        return nome;
    const QString perdido = QStringLiteral("PERDIDO: CONFIRA NA BOMBA");
    return nome.isEmpty() ? perdido : perdido + QStringLiteral(" - ") + nome;
}

// The first 14 characters of a pending entry hold its total.
QString totalDaEntrada(const QString& entrada)
{
    return entrada.left(14).trimmed();
}

}  // namespace

EntradaDoItem::EntradaDoItem(CupomFiscal& tela)
    : m_tela(tela)
{
}

EntradaDoItem::~EntradaDoItem()
{
    QObject::disconnect(m_seguirFoco);
}

void EntradaDoItem::ligar()
{
    const auto mudanca = [this](const char* nome, void (EntradaDoItem::*regra)()) {
        QObject::connect(&static_cast<QLineEdit&>(controle(nome)), &QLineEdit::textChanged, &m_tela,
                         [this, regra] { (this->*regra)(); });
    };
    mudanca("Qt_Unidade", &EntradaDoItem::Qt_Unidade_Change);
    mudanca("Vl_UnitTabela", &EntradaDoItem::Vl_UnitTabela_Change);
    mudanca("Vl_AltAut", &EntradaDoItem::Vl_AltAut_Change);
    mudanca("Vl_UnitVenda", &EntradaDoItem::Vl_UnitVenda_Change);
    mudanca("Vl_AltDig", &EntradaDoItem::Vl_AltDig_Change);
    mudanca("Cd_Produto", &EntradaDoItem::Cd_Produto_Change);
    mudanca("Cd_Bomba", &EntradaDoItem::Cd_Bomba_Change);
    const auto clique = [this](const char* nome, void (EntradaDoItem::*regra)()) {
        QObject::connect(&lista(nome), &ComboBox::Click, &m_tela, [this, regra] { (this->*regra)(); });
    };
    clique("Tp_NaturezaProduto", &EntradaDoItem::Tp_NaturezaProduto_Change);
    clique("Cd_PonVen", &EntradaDoItem::Cd_PonVen_Change);
    clique("Vl_Total", &EntradaDoItem::Vl_Total_Change);
    // The field left may yield to the event loop (the customer display, the
    // connection's state): keys typed meanwhile wait until the field entered
    // has run its own entry, which may empty it for typing.
    m_seguirFoco = QObject::connect(qApp, &QApplication::focusChanged, &m_tela, [this](QWidget* antes, QWidget* agora) {
        const auto eh = [](QWidget* w, const char* nome) { return w && w->objectName() == QLatin1String(nome); };
        const auto doItem = [&](QWidget* w) {
            return eh(w, "Qt_Unidade") || eh(w, "Cd_Produto") || eh(w, "Cd_CodBarras");
        };
        if (!doItem(antes) && !doItem(agora))
            return;
        const Formulario::BusyGuard ocupado(m_tela);
        if (eh(antes, "Qt_Unidade"))
            Qt_Unidade_LostFocus();
        if (eh(antes, "Cd_Produto"))
            Cd_Produto_LostFocus();
        if (eh(antes, "Cd_CodBarras"))
            Cd_CodBarras_LostFocus();
        if (eh(agora, "Qt_Unidade"))
            Qt_Unidade_GotFocus();
        if (eh(agora, "Cd_CodBarras"))
            Cd_CodBarras_GotFocus();
    });
}

void EntradaDoItem::KeyPress(const QString& nome, int& KeyAscii)
{
    if (nome == QLatin1String("Qt_Unidade") && KeyAscii == '.')
        KeyAscii = ',';
    else if (nome == QLatin1String("Cd_Bomba"))
        Cd_Bomba_KeyPress(KeyAscii);
    else if (nome == QLatin1String("Cd_Produto"))
        Cd_Produto_KeyPress(KeyAscii);
    else if (nome == QLatin1String("Cd_CodBarras") && KeyAscii == '?') {
        KeyAscii = 0;
        semPropagarFalha([this] {
            buscarProduto(QStringLiteral("Produto.Cd_PessoaUsuaria = %1 And Produto.Ic_Ativo <> 0").arg(empresa()));
        });
    }
}

// ---- Access to the screen ----

VOItemCupomFiscal& EntradaDoItem::item() const
{
    return m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().ObVO();
}

QWidget& EntradaDoItem::controle(const char* nome) const
{
    return m_tela.campo<QWidget>(nome);
}

ComboBox& EntradaDoItem::lista(const char* nome) const
{
    auto* c = qobject_cast<ComboBox*>(&controle(nome));
    if (!c)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return *c;
}

QString EntradaDoItem::texto(const char* nome) const
{
    return m_tela.texto(nome);
}

void EntradaDoItem::setTexto(const char* nome, const QString& valor)
{
    m_tela.setTexto(nome, valor);
}

bool EntradaDoItem::numero(const char* nome) const
{
    return Variant(texto(nome)).ehNumerico();
}

Currency EntradaDoItem::quantia(const char* nome) const
{
    return Variant(texto(nome)).paraCurrency();
}

bool EntradaDoItem::ehCombustivel() const
{
    return texto("Tp_NaturezaProduto") == Combustivel;
}

bool EntradaDoItem::ehProduto() const
{
    return texto("Tp_NaturezaProduto") == Produto;
}

void EntradaDoItem::comunicar()
{
    m_tela.ComunicarComCliente(uint8_t(m_tela.m_passos->currentIndex()));
}

template <class F>
bool EntradaDoItem::protegido(const char* nome, F&& corpo)
{
    try {
        corpo();
        return true;
    } catch (...) {
        m_tela.tratar(nome);
        return false;
    }
}

template <class F>
void EntradaDoItem::regra(const char* nome, F&& corpo)
{
    protegido(nome, std::forward<F>(corpo));
    comunicar();
}

// ---- Quantity, prices and totals ----

void EntradaDoItem::Qt_Unidade_Change()
{
    regra("Qt_Unidade_Change", [this] {
        QString t = texto("Qt_Unidade");
        if (t.isEmpty()) {
            item().Qt_Unidade = 0;
            CalcularTotais();
            return;
        }
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        double valor = 0;
        if (!FormatoBR::lerNumero(t, valor)) {
            setTexto("Qt_Unidade", QStringLiteral("0"));
            return;
        }
        item().Qt_Unidade = valor;
        CalcularTotais();
    });
}

void EntradaDoItem::regraDePreco(const char* campo, Currency VOItemCupomFiscal::*destino, const char* nome)
{
    regra(nome, [&] {
        if (!numero(campo)) {
            setTexto(campo, QStringLiteral("0"));
            return;
        }
        item().*destino = quantia(campo);
        CalcularTotais();
    });
}

void EntradaDoItem::Vl_UnitTabela_Change()
{
    regraDePreco("Vl_UnitTabela", &VOItemCupomFiscal::Vl_UnitTabela, "Vl_UnitTabela_Change");
}

void EntradaDoItem::Vl_AltAut_Change()
{
    regraDePreco("Vl_AltAut", &VOItemCupomFiscal::Vl_AltAut, "Vl_AltAut_Change");
}

void EntradaDoItem::Vl_UnitVenda_Change()
{
    regraDePreco("Vl_UnitVenda", &VOItemCupomFiscal::Vl_UnitVenda, "Vl_UnitVenda_Change");
}

// A keyed alteration comes off the table price; one that is no number
// becomes "0", so the sale price goes back to the table's.
void EntradaDoItem::Vl_AltDig_Change()
{
    regra("Vl_AltDig_Change", [this] {
        if (!numero("Vl_UnitVenda") || !numero("Vl_UnitTabela"))
            return;
        if (!numero("Vl_AltDig")) {
            setTexto("Vl_UnitVenda", texto("Vl_UnitTabela"));
            setTexto("Vl_AltDig", QStringLiteral("0"));
            return;
        }
        const QString venda = FormatoBR::numero(quantia("Vl_UnitTabela") - quantia("Vl_AltDig"), PadraoPreco);
        if (venda != texto("Vl_UnitVenda"))
            setTexto("Vl_UnitVenda", venda);
        item().Vl_AltDig = quantia("Vl_AltDig");
        CalcularTotais();
    });
}

// A quantity past what a cashier may type leaves the totals as they were:
// the item's sale refuses it by its field. Both totals are what the item
// will be charged: the quantity the printer charges (a service's whole, a
// quantity raised to fit its price), at the sale price for the net one and
// at the table price for the gross one the customer's display shows, as
// the item list shows it once sold.
void EntradaDoItem::CalcularTotais()
{
    protegido("CalcularTotais", [this] {
        if (Variant(texto("Qt_Unidade")).moedaAlemDoDigitavel() || !numero("Qt_Unidade"))
            return;
        const auto cobrado = [this](const Currency& preco) {
            const Currency tabela = numero("Vl_UnitTabela") ? quantia("Vl_UnitTabela") : preco;
            const double quantidade = TextosECF::quantidadeCobrada(
                quantia("Qt_Unidade").paraDouble(), tabela, item().No_Tipo,
                m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().ObBOProduto().ObVO().Fl_VendBomba);
            return TextosECF::valorDoItem(quantidade, preco);
        };
        if (numero("Vl_UnitVenda")) {
            const Currency liquido = cobrado(quantia("Vl_UnitVenda"));
            if (FormatoBR::numero(liquido, PadraoTotal) != texto("Vl_TotalLiquido"))
                setTexto("Vl_TotalLiquido", FormatoBR::numero(liquido, PadraoTotal));
        }
        if (ehProduto() && numero("Vl_UnitTabela")) {
            const Currency bruto = cobrado(quantia("Vl_UnitTabela"));
            if (FormatoBR::numero(bruto, PadraoTotal) != texto("Vl_Total"))
                listarTotalBruto(bruto);
        }
    });
}

// A product's gross total is the one entry of the dispensings' list.
void EntradaDoItem::listarTotalBruto(const Currency& bruto)
{
    ComboBox& total = lista("Vl_Total");
    total.Clear();
    total.AddItem(FormatoBR::numero(centavos(bruto), PadraoTotal));
    total.setListIndex(0);
}

void EntradaDoItem::LimparItem()
{
    protegido("LimparItem", [this] {
        for (const char* nome :
             {"Nm_Produto", "Vl_UnitTabela", "Vl_AltAut", "Vl_UnitVenda", "Vl_TotalLiquido", "Cd_CodBarras", "Cd_Produto"})
            setTexto(nome, QString());
        const bool paraNaQuantidade = sistema().ObVO().Ic_PararNaQuantidade == sim;
        setTexto("Qt_Unidade", ehProduto() && !paraNaQuantidade ? QStringLiteral("1") : QString());
        setTexto("Vl_AltDig", QStringLiteral("0"));
        setTexto("Cd_Bomba", QString());
        ComboBox& total = lista("Vl_Total");
        total.Clear();
        total.AddItem(QStringLiteral(" "));
        total.setListIndex(0);
        item().Default();
    });
}

void EntradaDoItem::Qt_Unidade_GotFocus()
{
    protegido("Qt_Unidade_GotFocus", [this] {
        m_tela.m_passos->mostrarPagina(3);
        m_tela.RealcarFoco();
        setTexto("Qt_Unidade", QString());
    });
}

// A product leaves the field with a quantity of at least something.
void EntradaDoItem::Qt_Unidade_LostFocus()
{
    protegido("Qt_Unidade_LostFocus", [this] {
        m_tela.RealcarFoco();
        if (!ehProduto())
            return;
        const QString t = texto("Qt_Unidade");
        if (t.trimmed().isEmpty() || !numero("Qt_Unidade") || t == QLatin1String("0"))
            setTexto("Qt_Unidade", QStringLiteral("1"));
    });
}

// ---- Nature and product ----

void EntradaDoItem::Tp_NaturezaProduto_Change()
{
    protegido("Tp_NaturezaProduto_Change", [this] {
        QWidget& painelProduto = controle("PictureNatureza(0)");
        QWidget& painelCombustivel = controle("PictureNatureza(1)");
        painelProduto.hide();
        painelCombustivel.hide();
        controle("cmdVenderItens").setEnabled(false);
        setTexto("Cd_Bomba", QString());
        lista("Vl_Total").Clear();
        for (const char* nome : {"Nm_Produto", "Vl_UnitTabela", "Vl_AltAut", "Vl_UnitVenda", "Vl_TotalLiquido",
                                 "Qt_Unidade", "Cd_CodBarras", "Cd_Produto"})
            setTexto(nome, QString());
        QWidget* mostrar = nullptr;
        if (ehCombustivel()) {
            item().Default();
            mostrar = &painelCombustivel;
        } else if (ehProduto()) {
            item().Default();
            item().Cd_Bomba = 0;
            m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().ObBOBomba().ObVO().Cd_Bomba = 0;
            controle("Cd_PonVen").setEnabled(true);
            mostrar = &painelProduto;
        }
        if (!mostrar)
            return;
        controle("cmdVenderItens").setEnabled(true);
        // At the top of the item step, beside the nature: lower down, the tabs'
        // height left the panel's fields out of sight.
        mostrar->move(Twips::pixels(1600), 0);
        mostrar->show();
    });
}

void EntradaDoItem::Cd_Produto_Change()
{
    protegido("Cd_Produto_Change", [this] {
        if (ehCombustivel())
            Cd_Produto_LostFocus();
    });
}

// The product of the code field into the item and the screen; a code with
// no product shows the product's defaults, with no message.
void EntradaDoItem::Cd_Produto_LostFocus()
{
    protegido("Cd_Produto_LostFocus", [this] {
        m_tela.RealcarFoco();
        const auto codigo = int32_t(MesclaDePendentes::valorInicial(texto("Cd_Produto")));
        if (codigo == 0) {
            setTexto("Nm_Produto", QString());
            return;
        }
        if (!numero("Tx_Desconto"))
            setTexto("Tx_Desconto", QStringLiteral("0"));
        // No condition chosen yet is no credit sale.
        const ComboBox& condicoes = lista("Tp_Venda");
        const int condicao = condicoes.ListIndex() >= 0 ? condicoes.ItemData(condicoes.ListIndex()) : 0;
        if (condicao > 10 && condicao < 20)
            setTexto("Tx_Desconto", QStringLiteral("0"));
        item().setCd_Produto(codigo);
        consultarProdutoDoItem();
        const VOProduto& produto = m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().ObBOProduto().ObVO();
        if (ehProduto() && produto.Fl_VendBomba) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Nao e permitido vender combustivel atraves da opcao produto"),
                                           QStringLiteral("Operacao nao permitida"), vbOKOnly, vbExclamation);
            m_tela.focar("Cd_Produto");
            return;
        }
        mostrarProduto(produto.Nm_Produto, produto.Vl_Preco, true);
        comunicar();
    });
}

// The item's product read again with its last cost; a product that is not
// there leaves the record at its defaults.
void EntradaDoItem::consultarProdutoDoItem()
{
    BOProduto& produto = m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().ObBOProduto();
    produto.ObVO().Cd_PessoaUsuaria = empresa();
    produto.ObVO().Cd_Produto = item().Cd_Produto();
    ConexaoAberta conexao(sistema().ObVO(), rotulo("Cd_Produto_LostFocus"));
    try {
        produto.Consultar(false, true);
    } catch (...) {
        if (!semRegistro(Erro::atual()))
            throw;
    }
    conexao.fechar();
}

// What both loads show of the product: prices in product mode, the
// discount per unit, the name, the item's fiscal data and the point of sale.
void EntradaDoItem::mostrarProduto(const QString& Nm_Produto, const Currency& Vl_Preco, bool porCodigo)
{
    if (ehProduto()) {
        setTexto("Vl_UnitVenda", semFormato(Vl_Preco));
        setTexto("Vl_UnitTabela", semFormato(Vl_Preco));
    }
    if (numero("Tx_Desconto")) {
        if (porCodigo && !numero("Vl_UnitTabela"))
            setTexto("Vl_UnitTabela", QStringLiteral("0"));
        descontoPorUnidade();
    }
    setTexto("Nm_Produto", Nm_Produto);
    copiarProdutoNoItem();
    // Its kind known, the total is what the printer charges for it.
    CalcularTotais();
    escolherPontoDeVenda();
}

void EntradaDoItem::descontoPorUnidade()
{
    // The table price times the rate, exactly, rounded once to the cent.
    const Currency desconto = quantia("Vl_UnitTabela").vezesSobre(quantia("Tx_Desconto"), 100, 2);
    setTexto("Vl_AltDig", semFormato(desconto));
}

void EntradaDoItem::copiarProdutoNoItem()
{
    const VOProduto& produto = m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().ObBOProduto().ObVO();
    VOItemCupomFiscal& vo = item();
    vo.No_Tipo = uint8_t(produto.No_Tipo);
    vo.No_SitTributaria = produto.No_SitTributaria;
    vo.No_TribIcms = QString::number(produto.No_TribIcms);
    vo.Cd_Unidade = produto.Cd_Unidade;
    vo.Tx_Icms = float(produto.Tx_Icms.paraDouble());
    vo.Tx_BaseCalculo = float(produto.Tx_BaseCalculo.paraDouble());
}

// Services and fuels are sold at no point of sale; goods at the coupon's,
// as its opening chose it: the station's single one, or else the one the
// cashier chose last, which a service or a fuel item before them on the
// coupon had put aside. The list stays open to another choice.
void EntradaDoItem::escolherPontoDeVenda()
{
    const VOProduto& produto = m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().ObBOProduto().ObVO();
    ComboBox& pontos = lista("Cd_PonVen");
    if (produto.No_Tipo == TipoServicos || produto.Fl_VendBomba) {
        pontos.setEnabled(false);
        pontos.setListIndex(0);
        return;
    }
    pontos.setEnabled(true);
    const int ponto = pontos.ListCount() == 2 ? 1 : m_pontoEscolhido;
    if (pontos.ListIndex() <= 0 && ponto > 0 && ponto < pontos.ListCount())
        pontos.setListIndex(ponto);
}

bool EntradaDoItem::escolherPontoUnico()
{
    ComboBox& pontos = lista("Cd_PonVen");
    if (pontos.ListCount() != 2)
        return false;
    pontos.setListIndex(1);
    pontos.setEnabled(false);
    return true;
}

void EntradaDoItem::Cd_CodBarras_LostFocus()
{
    BOProduto busca;
    busca.setObBOSistema(&sistema());
    const QString conexao = rotulo("Cd_CodBarras_LostFocus");
    try {
        sistema().AbrirConexao(conexao);
        m_tela.RealcarFoco();
        if (texto("Cd_CodBarras").trimmed().isEmpty()) {
            if (texto("Cd_Produto").trimmed().isEmpty())
                setTexto("Nm_Produto", QString());
        } else {
            item().Default();
            busca.ObVO().Cd_PessoaUsuaria = empresa();
            busca.ObVO().Cd_CodBarras = texto("Cd_CodBarras");
            busca.Consultar(false, true);
            setTexto("Cd_Produto", QString::number(busca.ObVO().Cd_Produto));
            item().setCd_Produto(int32_t(MesclaDePendentes::valorInicial(texto("Cd_Produto"))));
            const VOProduto& produto = m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().ObBOProduto().ObVO();
            mostrarProduto(produto.Nm_Produto, produto.Vl_Preco, false);
            comunicar();
            if (sistema().ObVO().Ic_EnterAutomaticoVendaItem == sim) {
                if (!numero("Vl_AltDig"))
                    setTexto("Vl_AltDig", QStringLiteral("0"));
                m_tela.Concluir(3);
            }
        }
    } catch (...) {
        const Erro e = Erro::atual();
        semPropagarFalha([&] { sistema().FecharConexao(conexao); });
        if (semRegistro(e)) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Código de barras não cadastrado."), Vexo::TituloAplicacao,
                                           vbOKOnly, vbInformation);
            item().Default();
            setTexto("Cd_CodBarras", QString());
            m_tela.focar("Cd_CodBarras");
        } else {
            protegido("Cd_CodBarras_LostFocus", [&] { throw e; });
        }
    }
    sistema().FecharConexao(conexao);
}

void EntradaDoItem::Cd_CodBarras_GotFocus()
{
    protegido("Cd_CodBarras_GotFocus", [this] {
        if (texto("Cd_CodBarras").trimmed().isEmpty())
            setTexto("Cd_CodBarras", QString());
        if (ehProduto() && !numero("Qt_Unidade"))
            setTexto("Qt_Unidade", QStringLiteral("1"));
        m_tela.m_passos->mostrarPagina(3);
        m_tela.RealcarFoco();
    });
}

void EntradaDoItem::Cd_PonVen_Change()
{
    regra("Cd_PonVen_Change", [this] {
        const ComboBox& pontos = lista("Cd_PonVen");
        if (pontos.ListIndex() >= 0)
            item().Cd_PonVen = uint8_t(pontos.ItemData(pontos.ListIndex()));
        if (pontos.ListIndex() > 0)
            m_pontoEscolhido = pontos.ListIndex();
    });
}

// The code chosen in the product search, loaded, the focus moving on.
void EntradaDoItem::buscarProduto(const QString& complemento)
{
    setTexto("Cd_Produto", QString());
    BuilderBusca& builder = BuilderBusca::instancia();
    BuscaGenerica* busca = builder.FactoryBusca(QStringLiteral("Produto"), complemento);
    if (!busca)
        return;
    busca->MostrarModal();
    busca = builder.FactoryBusca(QStringLiteral("Produto"), complemento);
    setTexto("Cd_Produto", busca ? busca->Retorno().value(0) : QString());
    if (texto("Cd_Produto").isEmpty())
        return;
    Cd_Produto_LostFocus();
    m_tela.focusNextPrevChild(true);
}

void EntradaDoItem::Cd_Produto_KeyPress(int& KeyAscii)
{
    if (KeyAscii == '?') {
        KeyAscii = 0;
        semPropagarFalha([this] { buscarProduto(QStringLiteral("Produto.Cd_PessoaUsuaria = %1").arg(empresa())); });
        return;
    }
    somenteDigitos(KeyAscii);
}

// Digits and the editing keys pass; anything else is refused with a word.
bool EntradaDoItem::somenteDigitos(int& KeyAscii)
{
    const bool edicao = KeyAscii == 8 || KeyAscii == 3 || KeyAscii == 24 || KeyAscii == 22;
    if (edicao || (KeyAscii >= '0' && KeyAscii <= '9'))
        return true;
    semPropagarFalha([] {
        CaixaMensagem::atual().mostrar(SoNumeros, QStringLiteral("Caractere nao permitido"), vbOKOnly, vbInformation);
    });
    KeyAscii = 0;
    return false;
}

// ---- Fuel by pump ----

void EntradaDoItem::Cd_Bomba_KeyPress(int& KeyAscii)
{
    if (KeyAscii != '?') {
        somenteDigitos(KeyAscii);
        semPropagarFalha([this] { m_tela.ExibirBotoes(); });
        return;
    }
    KeyAscii = 0;
    semPropagarFalha([this] {
        setTexto("Cd_Bomba", QString());
        m_tela.OcultarBotoes();
        if (sistema().ObBOEmpresaUsuaria().ObVO().Ic_PermitirSelecionarMuitosAbastecimentoNaBaixa)
            m_tela.escolherAbastecimentos();
        else
            CaixaMensagem::atual().mostrar(QStringLiteral("Não é permitido selecionar muitos abastecimentos"),
                                           QStringLiteral("Operação não permitida"), vbOKOnly, vbExclamation);
    });
    semPropagarFalha([this] { m_tela.ExibirBotoes(); });
}

// The pump's reading lets events run: keys typed meanwhile wait for the
// item it loads, and reach the list and ">" once they are enabled again.
void EntradaDoItem::Cd_Bomba_Change()
{
    const Formulario::BusyGuard ocupado(m_tela);
    QWidget& pendentes = controle("Vl_Total");
    QWidget& concluir = controle("cmdConcluir(3)");
    pendentes.setEnabled(false);
    concluir.setEnabled(false);
    const QString conexao = rotulo("Cd_Bomba_Change");
    int tentativas = 0;
    for (;;) {
        try {
            sistema().AbrirConexao(conexao);
            if (MesclaDePendentes::valorInicial(texto("Cd_Bomba")) == 0)
                limparBomba();
            else
                listarPendentes();
            break;
        } catch (...) {
            const Erro e = Erro::atual();
            if (semRegistro(e)) {
                semPropagarFalha([&] { sistema().FecharConexao(conexao); });
                CaixaMensagem::atual().mostrar(QStringLiteral("Número de bomba invalido"),
                                               QStringLiteral("Bomba invalida"), vbOKOnly, vbCritical);
                setTexto("Cd_Bomba", QString());
                m_tela.focar("Cd_Bomba");
                item().Default();
                lista("Vl_Total").Clear();
                break;
            }
            if (e.numero() == ErroNumero::TipoIncompativel) {
                setTexto("Cd_Bomba", QStringLiteral("0"));
                break;
            }
            const bool conexaoPerdida = e.numero() == ErroNumero::ConexaoInvalida || e.numero() == ErroNumero::ObjetoFechado;
            if ((conexaoPerdida || e.numero() == ErroNumero::CampoInexistente) && tentativas < 3) {
                ++tentativas;
                if (conexaoPerdida)
                    Relogio::atual().dormir(100);
                continue;
            }
            protegido("Cd_Bomba_Change", [&] { throw e; });
            break;
        }
    }
    semPropagarFalha([&] { sistema().FecharConexao(conexao); });
    pendentes.setEnabled(true);
    concluir.setEnabled(true);
}

// No pump chosen: nothing of a fuel item stays.
void EntradaDoItem::limparBomba()
{
    for (const char* nome : {"Cd_Produto", "Qt_Unidade", "Vl_UnitTabela"})
        setTexto(nome, QString());
    ComboBox& total = lista("Vl_Total");
    total.Clear();
    total.AddItem(QStringLiteral(" "));
    total.setListIndex(0);
    item().Default();
}

// The pump's pending dispensings listed by their total, the first loaded
// with the pump's fuel.
void EntradaDoItem::listarPendentes()
{
    const auto numeroDaBomba = uint8_t(MesclaDePendentes::valorInicial(texto("Cd_Bomba")));
    BOItemCupomFiscal& itemBO = m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal();
    item().Cd_Bomba = numeroDaBomba;
    BOBomba& bomba = itemBO.ObBOBomba();
    bomba.ObVO().Cd_PessoaUsuaria = empresa();
    bomba.ObVO().Cd_Bomba = numeroDaBomba;
    bomba.Consultar(false);
    // Before any yield: whatever runs in one sees the item's pipe system.
    item().Cd_SisTubulacao = bomba.ObVO().Cd_SisTubulacao;
    db::Recordset rs = bomba.Rs_AbastecimentosPendentes(bomba.ObVO());
    ComboBox& total = lista("Vl_Total");
    total.Clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        QString valor = FormatoBR::numero(rs.valor(QStringLiteral("Vl_Total")).paraCurrency(), PadraoTotal);
        const QString entrada = valor.trimmed().rightJustified(14, QLatin1Char(' ')) + QStringLiteral(" - ")
            + FormatoBR::data(rs.valor(QStringLiteral("Dt_Termino")).paraData(), QStringLiteral("dd/mm/yy hh:nn:ss"))
            + QStringLiteral(" - ") + quemDaEntrada(rs);
        // The list keeps its entries in the order of their text.
        int posicao = 0;
        while (posicao < total.ListCount() && total.List(posicao) <= entrada)
            ++posicao;
        total.insertItem(posicao, entrada);
        total.setItemData(posicao, rs.valor(QStringLiteral("Cd_Abastecimento")).paraLong());
    }
    rs.Close();
    if (total.ListCount() > 0)
        total.setListIndex(0);
    setTexto("Cd_Produto", QString::number(bomba.ObVO().Cd_Produto()));
    if (total.ListCount() > 0)
        Vl_Total_Change();
    Relogio::atual().cederInterface();
    comunicar();
}

void EntradaDoItem::Vl_Total_Change()
{
    // A product's list holds its gross total alone: choosing it changes
    // nothing, and the item's ">", which may hold the focus already, stays on.
    if (ehProduto())
        return;
    QWidget& concluir = controle("cmdConcluir(3)");
    concluir.setEnabled(false);
    const QString conexao = rotulo("Vl_Total_Change");
    int tentativas = 0;
    for (;;) {
        try {
            sistema().AbrirConexao(conexao);
            item().setCd_Produto(int32_t(MesclaDePendentes::valorInicial(texto("Cd_Produto"))));
            BOItemCupomFiscal& itemBO = m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal();
            if (item().Cd_Produto() != 0 && itemBO.ObBOProduto().ObVO().Fl_VendBomba) {
                const ComboBox& total = lista("Vl_Total");
                item().Cd_Abastecimento = total.ListIndex() >= 0 ? total.ItemData(total.ListIndex()) : 0;
                BOAbastecimento& abastecimento = itemBO.ObBOAbastecimento();
                abastecimento.ObVO().Cd_PessoaUsuaria = empresa();
                if (abastecimento.ObVO().Cd_Abastecimento != 0) {
                    abastecimento.Consultar(false);
                    const QString preco = FormatoBR::numero(abastecimento.ObVO().Vl_Preco, PadraoPreco);
                    setTexto("Vl_UnitTabela", preco);
                    setTexto("Vl_UnitVenda", preco);
                }
                quantidadePeloTotal();
                comunicar();
            }
            break;
        } catch (...) {
            const Erro e = Erro::atual();
            if (e.numero() == ErroNumero::TipoIncompativel)
                break;
            if (e.numero() == ErroNumero::ConexaoInvalida && tentativas < 3) {
                ++tentativas;
                Relogio::atual().dormir(100);
                continue;
            }
            protegido("Vl_Total_Change", [&] { throw e; });
            break;
        }
    }
    semPropagarFalha([&] { sistema().FecharConexao(conexao); });
    concluir.setEnabled(true);
}

// The quantity is the one nearest the litres the box measured (without
// them, the total over the price) that the printer charges the listed
// total for.
void EntradaDoItem::quantidadePeloTotal()
{
    const QString total = totalDaEntrada(texto("Vl_Total"));
    if (!Variant(total).ehNumerico() || !numero("Vl_UnitTabela"))
        return;
    const Currency preco = quantia("Vl_UnitTabela");
    if (preco > Currency()) {
        const Currency bomba = Variant(total).paraCurrency();
        const VOAbastecimento& abastecimento = m_tela.mObBOCupomFiscal().ObBOItemCupomFiscal().ObBOAbastecimento().ObVO();
        const double medidos = abastecimento.Cd_Abastecimento != 0 ? abastecimento.Qt_LitrosAutomacao : 0.0;
        const double litros = medidos > 0 ? medidos : bomba.paraDouble() / preco.paraDouble();
        setTexto("Qt_Unidade",
                 FormatoBR::numero(TextosECF::quantidadeDoAbastecimento(litros, preco, bomba), QString()));
    } else {
        setTexto("Qt_Unidade", QStringLiteral("0"));
    }
}

bool EntradaDoItem::escolherAbastecimento(uint8_t Cd_Bomba, int32_t Cd_Abastecimento)
{
    ComboBox& natureza = lista("Tp_NaturezaProduto");
    natureza.setListIndex(natureza.findText(Combustivel));
    setTexto("Cd_Bomba", QString::number(Cd_Bomba));
    Relogio::atual().cederInterface();
    ComboBox& total = lista("Vl_Total");
    for (int i = 0; i < total.ListCount(); ++i) {
        if (total.ItemData(i) != Cd_Abastecimento)
            continue;
        total.setCurrentIndex(i);
        Vl_Total_Change();
        Cd_Produto_LostFocus();
        return true;
    }
    return false;
}
