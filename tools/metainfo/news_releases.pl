#!/usr/bin/perl
# Fills the releases of the AppStream metainfo from NEWS.md: each section
# "## VERSION (YYYY-MM-DD)" becomes a <release> whose description holds the
# section's paragraphs and lists; "## Unreleased" is left out. **bold**
# becomes <em>, `code` <code>.
# Usage: news_releases.pl NEWS.md TEMPLATE OUTPUT (TEMPLATE holds @RELEASES@)
use strict;
use warnings;

my ($news, $template, $output) = @ARGV;
die "usage: $0 NEWS.md TEMPLATE OUTPUT\n" unless defined $output;

sub inline {
    my ($text) = @_;
    $text =~ s/&/&amp;/g;
    $text =~ s/</&lt;/g;
    $text =~ s/>/&gt;/g;
    $text =~ s/\*\*(.+?)\*\*/<em>$1<\/em>/g;
    $text =~ s/`([^`]+)`/<code>$1<\/code>/g;
    return $text;
}

open(my $in, '<:encoding(UTF-8)', $news) or die "$news: $!\n";
my @releases;    # [version, date, [blocks]]; a block is ['p', text] or ['ul', [items]]
my $release;
my $block;       # the paragraph or list item being read
for my $line (<$in>) {
    chomp $line;
    if ($line =~ /^##\s+(.*?)\s*$/) {
        my $heading = $1;
        $release = undef;
        $block = undef;
        next if $heading =~ /^unreleased$/i;
        $heading =~ /^(\S+)\s+\((\d{4}-\d{2}-\d{2})\)$/
            or die "$news: a release's heading is \"## VERSION (YYYY-MM-DD)\", not \"## $heading\"\n";
        $release = [$1, $2, []];
        push @releases, $release;
        next;
    }
    next unless $release;
    my $blocks = $release->[2];
    if ($line =~ /^\s*$/) {
        $block = undef;
    } elsif ($line =~ /^[-*]\s+(.*)$/) {
        push @$blocks, ['ul', []] unless @$blocks && $blocks->[-1][0] eq 'ul' && defined $block;
        $block = [$1];
        push @{$blocks->[-1][1]}, $block;
    } elsif (defined $block) {
        (my $more = $line) =~ s/^\s+//;
        $block->[0] .= " $more";
    } else {
        $block = [$line];
        push @$blocks, ['p', $block];
    }
}
close($in);
die "$news: no release\n" unless @releases;

my $xml = '';
for my $r (@releases) {
    my ($version, $date, $blocks) = @$r;
    $xml .= "    <release version=\"$version\" date=\"$date\">\n      <description>\n";
    for my $b (@$blocks) {
        if ($b->[0] eq 'p') {
            $xml .= "        <p>" . inline($b->[1][0]) . "</p>\n";
        } else {
            $xml .= "        <ul>\n";
            $xml .= "          <li>" . inline($_->[0]) . "</li>\n" for @{$b->[1]};
            $xml .= "        </ul>\n";
        }
    }
    $xml .= "      </description>\n    </release>\n";
}
chomp $xml;

open(my $t, '<:encoding(UTF-8)', $template) or die "$template: $!\n";
my $page = do { local $/; <$t> };
close($t);
$page =~ s/\@RELEASES\@/$xml/ or die "$template has no \@RELEASES\@\n";
open(my $out, '>:encoding(UTF-8)', "$output.new") or die "$output: $!\n";
print $out $page;
close($out) or die "$output: $!\n";
rename("$output.new", $output) or die "$output: $!\n";
