#pragma once

#include "../../tests/partida/PontoDeVendaNoBanco.h"

#include "BOCaixa.h"
#include "BOCupomFiscal.h"
#include "BOItemCupomFiscal.h"
#include "VOCupomFiscal.h"
#include "VOItemCupomFiscal.h"
#include "BOUsuario.h"
#include "ComboBox.h"
#include "Cp1252.h"
#include "Currency.h"
#include "DialetoSql.h"
#include "CupomFiscal.h"
#include "ImpressoraFiscal.h"
#include "Recordset.h"
#include "SimuladorECF.h"
#include "VOCaixa.h"
#include "VOUsuario.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

// The sale screen of a station whose database holds its printer 1 (the
// software printer, serial "BE0000SIM000001") and the cashier's open shift
// 7, started as the point of sale starts: settings, company and activity
// read by the module. The printer's clock and the computer's are the fake
// clock's; the company allows credit by requisition and both settled sales
// and opens a sale on its condition step; its customer 5 buys on credit; it sells diesel, product 1, at its one point of sale, and takes cash, receipt type 5.
class TelaDeVendaNoBanco : public PontoDeVendaNoBanco {
protected:
    void SetUp() override
    {
        PontoDeVendaNoBanco::SetUp();
        if (IsSkipped())
            return;
        QDir().mkpath(driveC);
        m_bibliotecaAnterior = BibliotecaECF::instalar(&ecf);
        const QString serie = QStringLiteral("BE0000SIM000001");
        executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda13 = 1, Fl_PerTpVenda21 = 1, "
                                        "Fl_PerTpVenda22 = 1, No_TipoTelaInicialDeVendas = 1, "
                                        "Ds_MensagemZAV = 'BEM-VINDO'"),
                         QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, No_Serie, "
                                        "No_SerieCriptografadaBLOWFISH, Cd_ModeloECF) VALUES (1, 1, '%1', '%2', 4)")
                             .arg(serie, sistema.Encriptar(const_cast<QString&>(serie))),
                         QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (5, "
                                        "'TRANSPORTES ALFA', '11222333000181')"),
                         QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Fl_CupomAssinado, Cd_Pag, "
                                        "No_SituacaoCredito, Vl_Limite, Tx_DesNf, Tx_AcrNF, Cd_GrupoCliente) VALUES "
                                        "(1, 5, 1, 4, 2, 0, 0, 0, NULL)"),
                         QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, "
                                        "Cd_Unidade) VALUES (1, 1, 'DIESEL', 1, 'LT')"),
                         QStringLiteral("INSERT INTO PonVen (Cd_PessoaUsuaria, Cd_PonVen, Nm_PonVen) VALUES (1, 1, "
                                        "'PISTA')"),
                         // The case's own cash in place of the catalogue's.
                         QStringLiteral("DELETE FROM TipoRecebimento WHERE Cd_TipoRecebimento = 5"),
                         QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, "
                                        "Fl_DisNaVenda, Fl_eTefCRT, Fl_eTecBanCRT, Fl_AceitarDataAtual, Fl_AceitarValorNegativo) "
                                        "VALUES (5, 'DINHEIRO', 1, 0, 0, 1, 1)"),
                         QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, Cd_Situacao) "
                                        "VALUES (1, 7, 3, 1)")});
        iniciarModulo();
    }

    void TearDown() override
    {
        tela.reset();
        if (m_bibliotecaAnterior || !IsSkipped())
            BibliotecaECF::instalar(m_bibliotecaAnterior);
        PontoDeVendaNoBanco::TearDown();
    }

    // The module as the start-up leaves it, with the shift the login opened.
    void iniciarModulo()
    {
        Vexo::IniciarVariaveisGlobais();
        Vexo::ConsultarSistema();
        banco.apontar(Vexo::ObBOSistema().ObVO());
        ASSERT_TRUE(Vexo::ConsultarEmpresaUsuaria()) << logDe(QStringLiteral("ZAV.log")).toStdString();
        ASSERT_TRUE(Vexo::ConsultarAtividadeEconomica());
        auto caixa = std::make_unique<BOCaixa>();
        caixa->setObBOSistema(&Vexo::ObBOSistema());
        caixa->ObVO().Cd_PessoaUsuaria = 1;
        caixa->ObVO().Cd_Caixa = 7;
        Vexo::setObBOCaixa(std::move(caixa));
    }

    void executarNoBanco(std::initializer_list<QString> comandos)
    {
        sistema.AbrirConexao(QStringLiteral("Teste"));
        for (const QString& sql : comandos)
            sistema.ObVO().ConnectionDb().Execute(sql);
        sistema.FecharConexao(QStringLiteral("Teste"));
    }
    Variant lerDoBanco(const QString& sql)
    {
        sistema.AbrirConexao(QStringLiteral("Teste"));
        db::Recordset rs;
        rs.Open(sql, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        const Variant v = rs.Eof() ? Variant() : rs.Fields(0).Value();
        rs.Close();
        sistema.FecharConexao(QStringLiteral("Teste"));
        return v;
    }
    void modelo(int Cd_ModeloECF)
    {
        executarNoBanco({QStringLiteral("UPDATE ECF SET Cd_ModeloECF = %1").arg(Cd_ModeloECF)});
    }

    // A new sale screen, loaded; false when it refused to load.
    bool abrirTela()
    {
        tela = std::make_unique<CupomFiscal>();
        tela->resize(1200, 900);
        return tela->Load();
    }
    // The screen shown and active, as the cashier works on it.
    void mostrarTela()
    {
        tela->show();
        tela->activateWindow();
        QApplication::setActiveWindow(tela.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
    }
    // Card 12 of type 1 "FROTA", of customer 5, authorised by the file
    // exchange with the card system; credit sales by card allowed.
    void cadastrarCartao12(int pendenciasPermitidas)
    {
        executarNoBanco(
            {QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda11 = 1"),
             QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao, Qt_PendenciasPermitidas) "
                            "VALUES (1, 'FROTA', %1)")
                 .arg(pendenciasPermitidas),
             QStringLiteral("INSERT INTO TipoCartaoCliente (Cd_TipoCartao, Cd_Cliente, Cd_PessoaUsuaria, "
                            "No_Estabelecimento, No_ProcedimentoAutorizacao) VALUES (1, 5, 1, 12, 1)"),
             QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Nm_Pessoa, Cd_Cliente) "
                            "VALUES (1, 1, 12, 'JOAO MOTORISTA', 5)")});
    }
    // The screen shown on a credit sale by card 12, its number typed.
    void abrirVendaComOCartao12()
    {
        ASSERT_TRUE(abrirTela());
        mostrarTela();
        auto& condicoes = controle<ComboBox>("Tp_Venda");
        condicoes.setListIndex(condicoes.findText(QStringLiteral("A CREDITO C/CARTÃO")));
        controle<ComboBox>("Cd_TipoCartao").setListIndex(1);
        controle<QLineEdit>("Cd_Cartao").setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        ASSERT_EQ(controle<QLineEdit>("Cd_Cartao").text(), QStringLiteral("12"));
    }
    // The customer as the identification step leaves him: in the field and
    // in the coupon.
    void identificarCliente(int32_t Cd_Cliente)
    {
        controle<QLineEdit>("Cd_Cliente").setText(QString::number(Cd_Cliente));
        tela->mObBOCupomFiscal().ObVO().setCd_Cliente(Cd_Cliente);
    }
    // An item as item entry will sell it: on the printer, then through the
    // coupon's item sale, the coupon's totals following.
    void venderItem(uint8_t numero, int reais) { venderItem(numero, Currency::deInteiro(reais)); }
    void venderItem(uint8_t numero, Currency preco)
    {
        tela->mObBOImpressora().VenderItemPP(1, Currency::deInteiro(1), preco, QStringLiteral("DIESEL"),
                                             QStringLiteral("FF"));
        BOCupomFiscal& cupom = tela->mObBOCupomFiscal();
        VOItemCupomFiscal& item = cupom.ObBOItemCupomFiscal().ObVO();
        item.Default();
        item.Cd_PessoaUsuaria = 1;
        item.No_Impressora = cupom.ObVO().No_Impressora;
        item.No_CupomFiscal = cupom.ObVO().No_CupomFiscal;
        item.Dt_Emissao = cupom.ObVO().Dt_Emissao();
        item.No_Item = numero;
        item.setCd_Produto(1);
        item.Qt_Unidade = 1;
        item.Vl_UnitTabela = preco;
        item.Vl_UnitVenda = preco;
        item.No_SitTributaria = QStringLiteral("00");
        item.Cd_Unidade = QStringLiteral("LT");
        item.No_TribIcms = QStringLiteral("F");
        item.Tx_BaseCalculo = 100;
        item.Cd_PonVen = 1;
        Vexo::ObBOSistema().AbrirConexao(QStringLiteral("Teste"));
        const bool vendido = cupom.VenderItem(false) && cupom.AtualizarSomaDosItens(TodosItens, true);
        Vexo::ObBOSistema().FecharConexao(QStringLiteral("Teste"));
        ASSERT_TRUE(vendido);
    }
    // Another program run on the same printer and database.
    bool reiniciarPrograma()
    {
        tela.reset();
        iniciarModulo();
        return abrirTela();
    }
    template <class T>
    T& controle(const char* nome) const
    {
        T* c = tela->findChild<T*>(QLatin1String(nome));
        if (!c)
            ADD_FAILURE() << "sem o controle " << nome;
        return *c;
    }
    QString bobina() const { return Cp1252::decodificar(teste::conteudo(ecf.arquivoBobina())); }
    QString logDe(const QString& nome) const
    {
        return Cp1252::decodificar(teste::conteudo(pasta.caminho(QStringLiteral("LogErros/2024-03-05") + nome)));
    }
    int coupons(const QString& condicao = QStringLiteral("Ic_Excluido = 0"))
    {
        return lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal WHERE %1").arg(condicao)).paraLong();
    }

    QString driveC{pasta.caminho(QStringLiteral("drive_c"))};
    SimuladorECF ecf{pasta.caminho(QStringLiteral("ecf")), driveC};
    std::unique_ptr<CupomFiscal> tela;

private:
    BibliotecaECF* m_bibliotecaAnterior = nullptr;
};
