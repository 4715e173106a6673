#pragma once

#include "../../caixa/tests/TelaDeCaixaNoBanco.h"
#include "../../../reports/testsupport/VisualizadorQueGuarda.h"

#include "BOContaAReceber.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "BillingWizard.h"
#include "Documento.h"
#include "Erro.h"
#include "ListBox.h"
#include "RLBoleta.h"
#include "TabbedPages.h"
#include "TextBox.h"
#include "VOContaAReceber.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <initializer_list>
#include <utility>

inline constexpr const char* SemFuncionario =
    "Não consta código de funcionário em seu cadastro de usuário, esse processo exige essa informação. Caso seu "
    "cadastro de usuário tenha sido alterado recentemente será necessário reiniciar o sistema para que a alteração "
    "surta efeito.";

// A slip printer that records the receivables it printed.
struct BoletaQueGuarda : RLBoleta {
    static inline std::vector<int32_t> impressas;
    // The call of this number, from 1, fails.
    static inline size_t falhaNa = 0;
    void setObBOSistema(BOSistema*) override {}
    bool Imprimir(BOContaAReceber& conta) override
    {
        if (impressas.size() + 1 == falhaNa)
            throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Impressora sem papel"));
        impressas.push_back(conta.ObVO().Cd_ContaAReceber);
        return true;
    }
};

// The billing wizards on company 1 billing with portfolio 2; customers 7 "TRANSPORTES LIMA" (paid
// through the portfolio, invoices sent by mode 1) and 8 "AUTO POSTO SUL";
// the user is employee 12 with the billing right. Pending coupons are
// issued and closed on 04/03/2024 and due on 20/03/2024.
class FaturamentoNaTela : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        if (IsSkipped())
            return;
        cliente(7, "TRANSPORTES LIMA");
        cliente(8, "AUTO POSTO SUL");
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_Mora = 2, Qt_CarCob1 = 5, Qt_CarCob2 = 10, "
                                "Qt_CarCob3 = 15, Qt_DiasConCobIns = 30, Qt_BloqAutCredito = 3, "
                                "Cd_TipoNfFaturamento = 1 WHERE Cd_PessoaUsuaria = 1"));
        empresaLida();
        usuario(12, 1);
    }
    void TearDown() override
    {
        RLBoleta::instalar({});
        BoletaQueGuarda::impressas.clear();
        BoletaQueGuarda::falhaNa = 0;
        TelaDeCaixaNoBanco::TearDown();
    }

    static void usuario(int32_t funcionario, int32_t direito)
    {
        ModuleVarnelo::ObBOUsuario().ObVO().setCd_Funcionario(funcionario);
        ModuleVarnelo::ObBOUsuario().ObVO().definir(QStringLiteral("FlEFaturamento_U"), Variant(direito));
    }
    // A pending coupon issued on 04/03/2024, closed on that day (04/03 unless
    // given) and due on 20/03/2024.
    void pendente(int32_t numero, const char* total, int32_t cliente = 7, QDate fechamento = QDate(2024, 3, 4))
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Cd_Cliente, Tp_Venda, Fl_Fechada, Dt_Fechamento, Dt_Vencimento, Vl_TotalLiquido, "
                                "Fl_IssRetido) VALUES (1, 1, %1, %2, %3, 12, 'N', %4, %5, %6, 0)")
                     .arg(numero)
                     .arg(DialetoSql::date(Data::civil(QDate(2024, 3, 4))))
                     .arg(cliente)
                     .arg(DialetoSql::date(Data::civil(fechamento)), DialetoSql::date(Data::civil(QDate(2024, 3, 20))),
                          QLatin1String(total)));
    }
    void cliente(int32_t codigo, const char* nome)
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, '%2')")
                     .arg(codigo)
                     .arg(QLatin1String(nome)));
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_Pag, No_SituacaoCredito, "
                                "Fl_CupomAssinado, Vl_Limite, Cd_CarCob, No_TipoPagamento, No_TipoEnvioNF) "
                                "VALUES (1, %1, 3, 2, 1, 0, 2, 2, 1)")
                     .arg(codigo));
    }

    // Customer 7 blocked by the receivable that bills him (a company of
    // Santos passing his own validation, his coupon of 60,00 closed and due
    // on 01/03), his block written before his receivable's row: the coupon
    // of that number.
    void clienteQueSeBloqueia(int32_t cupom)
    {
        for (const char* sql : {
                 "INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (35, 'SP', 'São Paulo')",
                 "INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (10, 'Santos', 35)",
                 "INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade) VALUES (1000, 'Rua A', 10)",
                 "INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (100, 'Gonzaga', 10)",
                 "UPDATE Pessoa SET No_TipoPessoa = 2, Cd_IEstRg = '110042490114', Cd_Bairro = 100, "
                 "Cd_Ep = '11060-000', Cd_CgcCpf = '11.222.333/0001-81', Cd_Logradouro = 1000 WHERE Cd_Pessoa = 7",
                 "INSERT INTO ConPag (Cd_PessoaUsuaria, Cd_ConPag, No_TipoFaturamento) VALUES (1, 3, 1)",
                 "UPDATE Cliente SET Fl_BloqAutCredito = 1, Cd_UF = 35, Cd_Cidade = 10 WHERE Cd_Cliente = 7"})
            executar(QString::fromUtf8(sql));
        const QString dia1 = DialetoSql::date(Data::civil(QDate(2024, 3, 1)));
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Cd_Cliente, Tp_Venda, Fl_Fechada, Dt_Fechamento, Dt_Vencimento, Vl_TotalLiquido, "
                                "Fl_IssRetido) VALUES (1, 1, %1, %2, 7, 12, 'N', %2, %2, 60, 0)")
                     .arg(cupom)
                     .arg(dia1));
    }
    // In the child of a kill test: the program on the parent's database,
    // also in the settings it reads again.
    static void noBancoDoPai()
    {
        VOSistema& vo = ModuleVarnelo::ObBOSistema().ObVO();
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(vo);
        vo.ServidorBdPadrao = vo.ServidorBd;
        ModuleVarnelo::ObBOSistema().Salvar();
    }
    // The step run in a child killed at the point (by default once a
    // receivable blocked customer 7).
    bool matar(const QString& passo, const char* ponto = BOContaAReceber::pontoClienteBloqueado)
    {
        const teste::PassoMorto::Resultado r =
            teste::PassoMorto::matar(passo, ponto, teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
        EXPECT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
        return r.mortoNoPonto;
    }

    bool abrir(BillingWizard* assistente)
    {
        tela = assistente;
        return janela->abrir(tela);
    }
    // The rows chosen in the focused coupon list: the first by Space, the
    // next ones by Shift+Down.
    void escolherAsPrimeiras(int quantas)
    {
        ASSERT_EQ(foco(), QStringLiteral("Lista0"));
        teclar(Qt::Key_Home);
        if (!lista(0).Selected(0))
            teclar(Qt::Key_Space);
        for (int i = 1; i < quantas; ++i)
            teclar(Qt::Key_Down, Qt::ShiftModifier);
    }
    // "&Faturar" by its access key, the confirmation answered, then the
    // boxes that follow it.
    void faturar(RespostaMsgBox resposta, std::initializer_list<std::pair<Mensagem, RespostaMsgBox>> depois = {})
    {
        caixas.esperar(pergunta("Deseja iniciar o faturamento ?", "Confirma ter selecionado corretamente?"),
                       resposta);
        for (const auto& [caixa, dada] : depois)
            caixas.esperar(caixa, dada);
        atalho(Qt::Key_F);
    }
    static Mensagem pergunta(const char* texto, const char* titulo)
    {
        return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbYesNo, vbQuestion, vbDefaultButton2};
    }
    ListBox& lista(int pagina) const
    {
        return *tela->controle<ListBox>(QStringLiteral("Lista%1").arg(pagina).toLatin1().constData());
    }
    QStringList linhas(int pagina) const
    {
        QStringList texto;
        for (int i = 0; i < lista(pagina).ListCount(); ++i)
            texto << lista(pagina).List(i);
        return texto;
    }
    QList<bool> selecionadas(int pagina) const
    {
        QList<bool> marcas;
        for (int i = 0; i < lista(pagina).ListCount(); ++i)
            marcas << lista(pagina).Selected(i);
        return marcas;
    }
    bool ativo(const char* nome) const { return tela->controle<QWidget>(nome)->isEnabled(); }
    QString naTela(const char* nome) const { return tela->controle<TextBox>(nome)->Text(); }
    int pagina() const { return tela->findChild<TabbedPages*>(QStringLiteral("SSTab1"))->currentIndex(); }
    int32_t doCupom(int32_t numero)
    {
        return ler(QStringLiteral("SELECT COALESCE(Cd_ContaAReceber, 0) AS v FROM CupomFiscal WHERE No_CupomFiscal = %1")
                       .arg(numero))
            .paraLong();
    }
    int32_t ultimaConta() { return ler(QStringLiteral("SELECT MAX(Cd_ContaAReceber) AS v FROM ContaAReceber")).paraLong(); }

    BillingWizard* tela = nullptr;
};
