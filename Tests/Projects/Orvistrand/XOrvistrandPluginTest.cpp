/*
 * Checks the plugin's identity: its product name, its version string without a suffix, an about
 * text formed by appending a product paragraph to the base plugin's text, and an algorithm of the
 * algorithm class.
 */
#include <gtest/gtest.h>

#include "XOrvistrandAlgorithm.h"
#include "XOrvistrandPlugin.h"

TEST(XOrvistrandPlugin, NamesTheProductAndItsAlgorithm)
{
    XOrvistrandPlugin plugin;
    EXPECT_EQ("Wendlemoore", plugin.GetProductName());
    EXPECT_EQ("1.2.0", plugin.GetVersionString());
    EXPECT_FALSE(plugin.HasVersionSuffix());
    EXPECT_EQ(plugin.XPSPlugin::GetAboutText() +
                  "\n\nWendlemoore corrects problems caused by differing exposure levels in images. For more "
                  "information, see our website.",
              plugin.GetAboutText());
    EXPECT_TRUE(boost::dynamic_pointer_cast<XOrvistrandAlgorithm>(plugin.CreateAlgorithm()));
}
