#pragma once

#include "tests/partida/PontoDeVendaNoBanco.h"

#include "BOAtividadeEconomica.h"
#include "BOCupomFiscal.h"
#include "BOECFBematechTermica.h"
#include "BibliotecaECF.h"
#include "DialetoSql.h"
#include "ImpressoraFiscal.h"
#include "LinhasDoPatio.h"
#include "SimuladorECF.h"
#include "VOAtividadeEconomica.h"
#include "VOCupomFiscal.h"
#include "VOECF.h"

#include <QStringList>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

// A thermal driver on paper of another width than its own 48 columns.
class ImpressoraDeLargura : public BOECFBematechTermica {
public:
    explicit ImpressoraDeLargura(uint8_t colunas) : m_colunas(colunas) {}
    uint8_t Qt_Colunas() const override { return m_colunas; }

private:
    uint8_t m_colunas;
};

// Coupon 4521 of printer 1, issued on 05/03/2024, in the point of sale's
// objects as the sale screen holds them, read from a new database of the
// engine under test: the company's message "Obrigado pela preferência" and
// closing text "VOLTE SEMPRE", a fuel-selling activity, customer 5 "JOAO DA
// SILVA TRANSPORTES LTDA" at "R.DAS FLORES, 1.234 SALA 2" in CURITIBA/PR,
// and the software printer behind the drivers.
class TextosDoCupomNoBanco : public PontoDeVendaNoBanco {
protected:
    static constexpr const char* Md5 = "A1B2C3D4E5F60718293A4B5C6D7E8F90";

    void SetUp() override
    {
        PontoDeVendaNoBanco::SetUp();
        if (IsSkipped())
            return;
        m_anterior = BibliotecaECF::instalar(&simulador);
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Ds_MensagemZAV = 'Obrigado pela preferência', "
                                "Ds_TextoFinalCF = 'VOLTE SEMPRE'"));
        cliente();
        Vexo::IniciarVariaveisGlobais();
        Vexo::ConsultarSistema();
        banco.apontar(Vexo::ObBOSistema().ObVO());
        ASSERT_TRUE(Vexo::ConsultarEmpresaUsuaria()) << logDoDia().toStdString();
        ASSERT_TRUE(Vexo::ConsultarAtividadeEconomica()) << logDoDia().toStdString();
        Vexo::ObBOSistema().ObVO().Ds_Md5PAFECF = QLatin1String(Md5);
        Vexo::ObBOSistema().ObVO().Cd_ModeloECF = ModeloECFBematechMP2000FITH;
        ecf.Ic_ImprimirNomeCnpjEnderecoFinalCupom = true;
        novoCupom();
    }

    // The coupon object made again, so that its related objects are read
    // afresh: customer 5, plate ABC1234 at 45210 km, cashier 3, seller 17,
    // 250,00 due on 20/03/2024.
    void novoCupom()
    {
        cupom = std::make_unique<BOCupomFiscal>();
        cupom->setObBOSistema(&Vexo::ObBOSistema());
        VOCupomFiscal& c = cupom->ObVO();
        c.Cd_PessoaUsuaria = 1;
        c.No_Impressora = 1;
        c.No_CupomFiscal = 4521;
        c.setDt_Emissao(dia());
        c.setCd_Cliente(5);
        c.Nm_IdCliente = QStringLiteral("FROTA NORTE");
        c.Cd_Veiculo = QStringLiteral("ABC1234");
        c.No_Km = 45210;
        c.Cd_Funcionario = 3;
        c.Cd_Vendedor = 17;
        c.Vl_TotalLiquido = Currency::deInteiro(250);
        c.Dt_Vencimento = Data::civil(QDate(2024, 3, 20), QTime(0, 0));
    }

    void TearDown() override
    {
        cupom.reset();
        if (!IsSkipped())
            BibliotecaECF::instalar(m_anterior);
        PontoDeVendaNoBanco::TearDown();
    }

    // A driver whose paper is `colunas` wide: the thermal driver itself at 48.
    std::unique_ptr<ImpressoraFiscal> impressora(int colunas)
    {
        std::unique_ptr<ImpressoraFiscal> driver = colunas == 48
                                                       ? ImpressoraFiscal::criar(ModeloECFBematechMP2000FITH)
                                                       : std::make_unique<ImpressoraDeLargura>(colunas);
        driver->setObBOSistema(&Vexo::ObBOSistema());
        return driver;
    }

    void executar(const QString& sql)
    {
        sistema.AbrirConexao(QStringLiteral("Teste"));
        sistema.ObVO().ConnectionDb().Execute(sql);
        sistema.FecharConexao(QStringLiteral("Teste"));
    }

    static QDateTime dia() { return Data::civil(QDate(2024, 3, 5), QTime(0, 0)); }

    // The customer's columns as given, on the person or on the customer row.
    void pessoa(const QString& atribuicao) { executar(QStringLiteral("UPDATE Pessoa SET %1").arg(atribuicao)); }
    void doCliente(const QString& atribuicao) { executar(QStringLiteral("UPDATE Cliente SET %1").arg(atribuicao)); }

    // The station's activity as the point of sale reads it at start.
    void vendeCombustiveis(bool vende)
    {
        executar(QStringLiteral("UPDATE AtividadeEconomica SET Ic_VendeCombustiveis = %1").arg(vende ? 1 : 0));
        ASSERT_TRUE(Vexo::ConsultarAtividadeEconomica());
    }

    // Card 88 "MARIA SOUZA" of customer 5, of a type that prints `impressa`
    // as the customer, used by the coupon.
    void vendaNoCartao(int impressa)
    {
        executar(QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao, No_PessoaImpressaNoCupom) "
                                "VALUES (2, 'CONVENIO', %1)")
                     .arg(impressa));
        executar(QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Nm_Pessoa, Cd_Cliente) "
                                "VALUES (1, 2, 88, 'MARIA SOUZA', 5)"));
        cupomNoBanco();
        executar(QStringLiteral("INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, "
                                "No_CupomFiscal, Dt_Emissao, Cd_TipoCartao, Cd_Cartao) VALUES (1, 1, 4521, %1, 2, 88)")
                     .arg(DialetoSql::date(dia())));
    }

    // The coupon's row, set down once.
    void cupomNoBanco()
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Tp_Venda) SELECT 1, 1, 4521, %1, 12 WHERE NOT EXISTS (SELECT 1 FROM CupomFiscal "
                                "WHERE No_CupomFiscal = 4521)")
                     .arg(DialetoSql::date(dia())));
    }

    // The identification registered for customer 5 under the extra field.
    void identificacao(const char* campoExtra, const char* nome)
    {
        executar(QStringLiteral("INSERT INTO IdentificacaoDoCliente (Cd_PessoaUsuaria, Cd_Cliente, Id_CampoExtraCF, "
                                "Nm_IdentificacaoDoCliente) VALUES (1, 5, '%1', '%2')")
                     .arg(QLatin1String(campoExtra), QLatin1String(nome)));
    }

    // An item row of the coupon; a dispensing when `abastecimento` is not 0.
    void item(int noItem, const char* produto, const char* quantidade, const char* unitario, int abastecimento = 0)
    {
        cupomNoBanco();
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) VALUES (1, %1, '%2')")
                     .arg(100 + noItem)
                     .arg(QLatin1String(produto)));
        executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Cd_Abastecimento, "
                                "Ic_Excluido) VALUES (1, 1, 4521, %1, %2, %3, %4, %5, %6, 0)")
                     .arg(DialetoSql::date(dia()))
                     .arg(noItem)
                     .arg(100 + noItem)
                     .arg(QLatin1String(quantidade), QLatin1String(unitario))
                     .arg(abastecimento ? QString::number(abastecimento) : QStringLiteral("Null")));
    }

    // Pump "01" nozzle "1" dispensed 40 litres closing at 1270 as dispensing
    // 9, sold as the coupon's item 1.
    void abastecimentoVendido()
    {
        const patio::Executar sql = [this](const QString& s) { executar(s); };
        patio::bomba(sql, {.codigo = 1, .endereco = "04"});
        executar(QStringLiteral("UPDATE Bomba SET Ds_Bomba = '01', Ds_Bico = '1'"));
        patio::abastecimento(sql, {.codigo = 9, .endereco = "04", .litros = 40, .encerrante = 1270});
        item(1, "GASOLINA COMUM", "40", "5", 9);
    }

    // The text split into lines of the paper's width.
    static QStringList emLinhas(const QString& texto, int colunas)
    {
        QStringList linhas;
        for (qsizetype i = 0; i < texto.size(); i += colunas)
            linhas << texto.mid(i, colunas);
        return linhas;
    }
    // The lines written without their right padding, padded again.
    static QString linhas(const QStringList& escritas, int colunas)
    {
        QString texto;
        for (const QString& l : escritas)
            texto += l.leftJustified(colunas, u' ');
        return texto;
    }
    // The lines written without their right padding, each padded again.
    static QStringList completas(const QStringList& escritas, int colunas)
    {
        return emLinhas(linhas(escritas, colunas), colunas);
    }
    static QString regua(int colunas) { return QString(colunas, u'-'); }

    SimuladorECF simulador{pasta.caminho(QStringLiteral("ecf")), pasta.caminho(QStringLiteral("drive_c"))};
    VOECF ecf;
    std::unique_ptr<BOCupomFiscal> cupom;

private:
    // Customer 5 and the address rows it points at.
    void cliente()
    {
        executar(QStringLiteral("INSERT INTO UF (Cd_UF, Nm_UF, Ds_SiglaUF) VALUES (41, 'PARANA', 'PR')"));
        executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (11, 'CURITIBA', 41)"));
        executar(QStringLiteral("INSERT INTO TipoLogradouro (Cd_TipoLogradouro, Ds_AbreviadoTipoLogradouro, "
                                "Nm_TipoLogradouro) VALUES (3, 'R', 'RUA')"));
        executar(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_TipoLogradouro, Cd_Cidade) "
                                "VALUES (7, 'DAS FLORES', 3, 11)"));
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf, Cd_IEstRg, Cd_Logradouro, "
                                "No_Imovel, Ds_Complemento) VALUES (5, 'JOAO DA SILVA TRANSPORTES LTDA', "
                                "'123.456.789-09', '1234567890', 7, 1234, 'SALA 2')"));
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Te_LblCampoExtraCF, "
                                "Fl_DigCampoExtraCF) VALUES (1, 5, 'FROTA', 0)"));
    }

    BibliotecaECF* m_anterior = nullptr;
};
